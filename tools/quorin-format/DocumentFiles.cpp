#include "tools/quorin-format/DocumentFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "docmodel/docx/DocxError.h"
#include "tools/quorin-format/OfficeConversion.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolError.h"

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

docmodel::docx::WordFile ReadWord(const std::string& path) {
  try {
    return docmodel::docx::ReadWordFile(path);
  } catch (const docmodel::docx::DocxError& error) {
    throw BadInput(error.what());
  }
}

std::string Extension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The Word file of an Office document, converted in a folder that goes with it. Messages name
// the file the user gave, not the converted one.
docmodel::docx::WordFile ReadConverted(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) throw BadInput("cannot read " + path + ": no such file");
  const ScratchFolder folder;
  const std::string converted = ConvertWithOffice(path, "docx", folder.Path()).string();
  try {
    return docmodel::docx::ReadWordFile(converted);
  } catch (const docmodel::docx::DocxError& error) {
    std::string reason = error.what();
    if (reason.starts_with(converted)) reason.replace(0, converted.size(), path + " (converted by LibreOffice)");
    throw BadInput(reason);
  }
}

// The document as a Word file in a scratch folder, converted there and moved to `path`.
void SaveConverted(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                   const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  CheckOutputFormat(path);
  const std::string extension = Extension(path).substr(1);
  const ScratchFolder folder;
  const std::filesystem::path formatted = folder.Path() / (std::filesystem::path(path).stem().string() + ".docx");
  try {
    docmodel::docx::WriteWordFile(formatted.string(), docmodel::ContentOf(wordProcessor, document), source);
  } catch (const docmodel::docx::DocxError& error) {
    throw BadInput(std::string("cannot write ") + error.what());
  }
  const std::filesystem::path converted = ConvertWithOffice(formatted, extension, folder.Path());
  WriteFileAtomically(path, ReadTextFile(converted.string()));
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
  switch (FormatOfPath(path)) {
    case DocumentFormat::Text: return ReadText(path);
    case DocumentFormat::Docx: return ReadWord(path);
    case DocumentFormat::Office: return ReadConverted(path);
    case DocumentFormat::Pdf: break;
  }
  throw BadInput("cannot read " + path + ": a PDF is output only; give the .docx (or .doc, .rtf, .odt) it was made from");
}

std::vector<std::u16string> LoadDocument(const std::string& path) {
  std::vector<std::u16string> texts;
  for (const auto& paragraph : ReadDocument(path).content.paragraphs) texts.push_back(paragraph.text);
  return texts;
}

void CheckOutputFormat(const std::string& path) {
  const DocumentFormat format = FormatOfPath(path);
  if (format != DocumentFormat::Office && format != DocumentFormat::Pdf) return;
  if (Extension(path) == ".wps") throw BadInput("cannot write " + path + ": LibreOffice does not write .wps; write .docx, .doc or .pdf");
  OfficeProgram("writing " + std::filesystem::path(path).filename().string());
}

void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  // A fresh checkout has no output folder yet: make it, as the preview does.
  std::error_code ignored;
  if (const auto parent = std::filesystem::path(path).parent_path(); !parent.empty())
    std::filesystem::create_directories(parent, ignored);
  const DocumentFormat format = FormatOfPath(path);
  if (format == DocumentFormat::Text) return WriteFileAtomically(path, wordProcessor.Dump(document));
  if (format == DocumentFormat::Office || format == DocumentFormat::Pdf) return SaveConverted(path, wordProcessor, document, source);
  try {
    docmodel::docx::WriteWordFile(path, docmodel::ContentOf(wordProcessor, document), source);
  } catch (const docmodel::docx::DocxError& error) {
    throw BadInput(std::string("cannot write ") + error.what());
  }
}

}  // namespace tools
