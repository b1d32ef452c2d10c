#include "tools/quorin-format/DocumentFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "docmodel/docx/DocxError.h"
#include "docmodel/objects/DocumentImport.h"
#include "tools/quorin-format/InputDocument.h"
#include "tools/quorin-format/OfficeConversion.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

// The document as a Word file in a scratch folder, converted there and staged for `path`.
OutputFile StageConverted(const std::string& path, OutputFormat format, const docmodel::WordProcessor& wordProcessor,
                          const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  CheckOutputFormat(path, format);
  const ScratchFolder folder;
  const std::filesystem::path formatted = folder.Path() / "formatted.docx";
  WriteWordDocument(formatted.string(), path, wordProcessor, document, source);
  const std::filesystem::path converted =
      ConvertWithOffice(formatted, ExtensionOf(format).substr(1), folder.Path(), kConversionTimeLimit, path);
  return StageFile(path, ReadTextFile(converted.string()));
}

// A terminal shows text; a Word file or a PDF would fill it with noise.
bool IsTerminal(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISCHR(status.st_mode)) return false;
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool terminal = ::isatty(descriptor) == 1;
  ::close(descriptor);
  return terminal;
}

}  // namespace

docmodel::docx::WordFile ReadDocument(const std::string& path) { return OpenInput(path).file; }

std::vector<std::u16string> LoadDocument(const std::string& path) {
  std::vector<std::u16string> texts;
  for (const auto& paragraph : ReadDocument(path).content.paragraphs) texts.push_back(paragraph.text);
  return texts;
}

void CheckOutputFormat(const std::string& path, OutputFormat format) {
  if (format != OutputFormat::Dump && IsTerminal(path)) throw BadInput(messages::Say("output.terminal", ExtensionOf(format)));
  if (WrittenByOffice(format)) OfficeProgram("writing " + std::filesystem::path(path).filename().string());
}

void WriteWordDocument(const std::string& path, const std::string& shown, const docmodel::WordProcessor& wordProcessor,
                       const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  try {
    docmodel::docx::WriteWordFile(path, docmodel::ContentOf(wordProcessor, document), source);
  } catch (const docmodel::docx::DocxError& error) {
    std::string reason = error.what();
    if (reason.starts_with(path + ": ")) reason.erase(0, path.size() + 2);
    throw BadInput("cannot write " + shown + ": " + reason);
  }
}

OutputFile StageDocument(const std::string& path, OutputFormat format, const docmodel::WordProcessor& wordProcessor,
                         const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  if (format == OutputFormat::Dump) {
    OutputFile file(path);
    wordProcessor.Dump(document, [&file](std::string_view piece) { file.Write(piece); });
    return file;
  }
  if (WrittenByOffice(format)) return StageConverted(path, format, wordProcessor, document, source);
  OutputFile file(path);
  WriteWordDocument(file.TemporaryPath(), path, wordProcessor, document, source);
  return file;
}

void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document, const docmodel::docx::WordFile* source) {
  StageDocument(path, OutputFormatOf(path), wordProcessor, document, source).Commit();
}

}  // namespace tools
