#include "tools/quorin-format/DocumentFiles.h"

#include <filesystem>

#include "docmodel/docx/DocxError.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/AsciiCase.h"

namespace tools {
namespace {

docmodel::docx::WordFile ReadText(const std::string& path) {
  std::string text = ReadUtf8File(path);
  // Editors on Windows often start UTF-8 text with a byte order mark; it is not part of the text.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  docmodel::docx::WordFile file;
  for (auto& paragraph : docmodel::ParagraphsFromText(text)) file.content.paragraphs.push_back({std::move(paragraph), {}, {}, {}, 0});
  return file;
}

}  // namespace

DocumentFormat FormatOfPath(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return unicode::EqualsIgnoringAsciiCase(extension, ".docx") ? DocumentFormat::Docx : DocumentFormat::Text;
}

docmodel::docx::WordFile ReadDocument(const std::string& path) {
  if (FormatOfPath(path) == DocumentFormat::Text) return ReadText(path);
  try {
    return docmodel::docx::ReadWordFile(path);
  } catch (const docmodel::docx::DocxError& error) {
    throw BadInput(error.what());
  }
}

std::vector<std::u16string> LoadDocument(const std::string& path) {
  std::vector<std::u16string> texts;
  for (const auto& paragraph : ReadDocument(path).content.paragraphs) texts.push_back(paragraph.text);
  return texts;
}

void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  // A fresh checkout has no output folder yet: make it, as the preview does.
  std::error_code ignored;
  if (const auto parent = std::filesystem::path(path).parent_path(); !parent.empty())
    std::filesystem::create_directories(parent, ignored);
  if (FormatOfPath(path) == DocumentFormat::Text) return WriteFileAtomically(path, wordProcessor.Dump(document));
  try {
    docmodel::docx::WriteWordFile(path, docmodel::ContentOf(wordProcessor, document), source);
  } catch (const docmodel::docx::DocxError& error) {
    throw BadInput(std::string("cannot write ") + error.what());
  }
}

}  // namespace tools
