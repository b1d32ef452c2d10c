#include "tools/quorin-format/DocumentFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {

DocumentFormat FormatOfPath(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".docx" ? DocumentFormat::Docx : DocumentFormat::Text;
}

void CheckSupported(const std::string& path) {
  if (FormatOfPath(path) == DocumentFormat::Docx)
    throw BadInput(path + ": Word documents (.docx) are not supported yet; use a text file, one paragraph a line");
}

std::vector<std::u16string> LoadDocument(const std::string& path) {
  CheckSupported(path);
  std::string text = ReadUtf8File(path);
  // Editors on Windows often start UTF-8 text with a byte order mark; it is not part of the text.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return docmodel::ParagraphsFromText(text);
}

void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document) {
  CheckSupported(path);
  // A fresh checkout has no output folder yet: make it, as the preview does.
  std::error_code ignored;
  if (const auto parent = std::filesystem::path(path).parent_path(); !parent.empty())
    std::filesystem::create_directories(parent, ignored);
  WriteFileAtomically(path, wordProcessor.Dump(document));
}

}  // namespace tools
