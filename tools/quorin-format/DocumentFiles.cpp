#include "tools/quorin-format/DocumentFiles.h"

#include <algorithm>
#include <filesystem>

#include "docmodel/DocumentLimits.h"
#include "docmodel/docx/DocxError.h"
#include "tools/quorin-format/InputFile.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/AsciiCase.h"

namespace tools {
namespace {

// The paragraphs of UTF-8 text, counted on its bytes before they take their memory.
std::size_t CountLines(std::string_view text) {
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++breaks;
  const bool open = !text.empty() && text.back() != '\n' && text.back() != '\r';
  return breaks + (open ? 1 : 0);
}

[[noreturn]] void RefuseSize(const std::string& path, std::size_t most, const char* units) {
  throw BadInput(path + ": more than " + std::to_string(most) + " " + units + "; docmodel opens at most " +
                 std::to_string(most));
}

docmodel::docx::WordFile ReadText(const std::string& path) {
  std::string text = ReadUtf8File(path);
  // Editors on Windows often start UTF-8 text with a byte order mark; it is not part of the text.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  if (CountLines(text) > docmodel::kMostParagraphs) RefuseSize(path, docmodel::kMostParagraphs, "paragraphs");
  docmodel::docx::WordFile file;
  std::size_t characters = 0;
  for (auto& paragraph : docmodel::ParagraphsFromText(text)) {
    if ((characters += paragraph.size()) > docmodel::kMostCharacters) RefuseSize(path, docmodel::kMostCharacters, "characters");
    file.content.paragraphs.push_back({std::move(paragraph), {}, {}, {}, 0});
  }
  return file;
}

}  // namespace

DocumentFormat FormatOfPath(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return unicode::EqualsIgnoringAsciiCase(extension, ".docx") ? DocumentFormat::Docx : DocumentFormat::Text;
}

docmodel::docx::WordFile ReadDocument(const std::string& path) {
  RequireRegularFile(path);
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

OutputFile StageDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                         const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  if (FormatOfPath(path) == DocumentFormat::Text) return StageFile(path, wordProcessor.Dump(document));
  OutputFile file(path);
  try {
    docmodel::docx::WriteWordFile(file.TemporaryPath(), docmodel::ContentOf(wordProcessor, document), source);
  } catch (const docmodel::docx::DocxError& error) {
    std::string reason = error.what();  // "TEMPORARY: reason"
    if (reason.starts_with(file.TemporaryPath() + ": ")) reason.erase(0, file.TemporaryPath().size() + 2);
    throw BadInput("cannot write " + path + ": " + reason);
  }
  return file;
}

void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  StageDocument(path, wordProcessor, document, source).Commit();
}

}  // namespace tools
