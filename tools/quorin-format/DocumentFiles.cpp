#include "tools/quorin-format/DocumentFiles.h"

#include <algorithm>
#include <filesystem>

#include "docmodel/docx/DocxError.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/text/DocumentLimits.h"
#include "tools/quorin-format/InputFile.h"
#include "tools/quorin-format/OfficeConversion.h"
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

// `units`: the catalogue's word for what is counted.
[[noreturn]] void RefuseSize(const std::string& path, std::size_t most, const char* units) {
  throw BadInput(messages::Say("input.too-large", path, std::to_string(most), messages::Text(messages::Say(units))));
}

docmodel::docx::WordFile ReadText(const std::string& path) {
  const std::string text = ReadUtf8File(path);
  const std::size_t lines = CountLines(text);
  if (lines > docmodel::kMostParagraphs) RefuseSize(path, docmodel::kMostParagraphs, "input.unit-paragraphs");
  docmodel::docx::WordFile file;
  file.content.paragraphs.reserve(lines + 1);
  std::size_t characters = 0;
  for (auto& paragraph : docmodel::ParagraphsFromText(text)) {
    if ((characters += paragraph.size()) > docmodel::kMostCharacters) RefuseSize(path, docmodel::kMostCharacters, "input.unit-characters");
    file.content.paragraphs.push_back({.text = std::move(paragraph)});
  }
  return file;
}

docmodel::docx::WordFile ReadWord(const std::string& path) {
  try {
    return docmodel::docx::ReadWordFile(path);
  } catch (const docmodel::docx::DocxError& error) {
    throw BadInput(messages::Say("document.unusable", error.what()));
  }
}

std::string Extension(const std::string& path) {
  return unicode::AsciiLowerCase(std::filesystem::path(path).extension().string());
}

// The Word file of an Office document, converted in a folder that goes with it. Messages name
// the file the user gave, not the converted one.
docmodel::docx::WordFile ReadConverted(const std::string& path) {
  const ScratchFolder folder;
  const std::string converted = ConvertWithOffice(path, "docx", folder.Path()).string();
  try {
    return docmodel::docx::ReadWordFile(converted);
  } catch (const docmodel::docx::DocxError& error) {
    std::string reason = error.what();
    if (reason.starts_with(converted)) reason.replace(0, converted.size(), path + " (converted by LibreOffice)");
    throw BadInput(messages::Say("document.unusable", reason));
  }
}

// The Word file written to `path`; DocxError's "PATH: reason" becomes "cannot write SHOWN: reason".
void WriteWord(const std::string& path, const std::string& shown, const docmodel::WordProcessor& wordProcessor,
               const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  try {
    docmodel::docx::WriteWordFile(path, docmodel::ContentOf(wordProcessor, document), source);
  } catch (const docmodel::docx::DocxError& error) {
    std::string reason = error.what();
    if (reason.starts_with(path + ": ")) reason.erase(0, path.size() + 2);
    throw BadInput(messages::Say("output.unwritable", shown, reason));
  }
}

// The document as a Word file in a scratch folder, converted there and staged for `path`.
OutputFile StageConverted(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                          const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  CheckOutputFormat(path);
  const std::string extension = Extension(path).substr(1);
  const ScratchFolder folder;
  const std::filesystem::path formatted = folder.Path() / (std::filesystem::path(path).stem().string() + ".docx");
  WriteWord(formatted.string(), path, wordProcessor, document, source);
  const std::filesystem::path converted = ConvertWithOffice(formatted, extension, folder.Path());
  return StageFile(path, ReadTextFile(converted.string()));
}

}  // namespace

DocumentFormat FormatOfPath(const std::string& path) {
  const std::string extension = Extension(path);
  if (extension == ".docx") return DocumentFormat::Docx;
  if (extension == ".doc" || extension == ".rtf" || extension == ".odt" || extension == ".wps") return DocumentFormat::Office;
  if (extension == ".pdf") return DocumentFormat::Pdf;
  return DocumentFormat::Text;
}

docmodel::docx::WordFile ReadDocument(const std::string& path) {
  const DocumentFormat format = FormatOfPath(path);
  if (format == DocumentFormat::Pdf)
    throw BadInput(messages::Say("input.pdf", path));
  RequireRegularFile(path);
  switch (format) {
    case DocumentFormat::Text: return ReadText(path);
    case DocumentFormat::Docx: return ReadWord(path);
    case DocumentFormat::Office:
    case DocumentFormat::Pdf: break;
  }
  return ReadConverted(path);
}

std::vector<std::u16string> LoadDocument(const std::string& path) {
  std::vector<std::u16string> texts;
  for (const auto& paragraph : ReadDocument(path).content.paragraphs) texts.push_back(paragraph.text);
  return texts;
}

void CheckOutputFormat(const std::string& path) {
  const DocumentFormat format = FormatOfPath(path);
  if (format != DocumentFormat::Office && format != DocumentFormat::Pdf) return;
  if (Extension(path) == ".wps") throw BadInput(messages::Say("output.wps", path));
  OfficeProgram(OfficeUse::Writing, std::filesystem::path(path).filename().string());
}

OutputFile StageDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                         const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  const DocumentFormat format = FormatOfPath(path);
  if (format == DocumentFormat::Text) {
    OutputFile file(path);
    wordProcessor.Dump(document, [&file](std::string_view piece) { file.Write(piece); });
    return file;
  }
  if (format == DocumentFormat::Office || format == DocumentFormat::Pdf) return StageConverted(path, wordProcessor, document, source);
  OutputFile file(path);
  WriteWord(file.TemporaryPath(), path, wordProcessor, document, source);
  return file;
}

void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  StageDocument(path, wordProcessor, document, source).Commit();
}

}  // namespace tools
