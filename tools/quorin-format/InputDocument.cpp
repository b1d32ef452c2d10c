#include "tools/quorin-format/InputDocument.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "docmodel/docx/DocxError.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/text/DocumentLimits.h"
#include "files/FileError.h"
#include "files/TextFile.h"
#include "tools/quorin-format/InputFile.h"
#include "tools/quorin-format/OfficeConversion.h"
#include "tools/quorin-format/ScratchFolder.h"
#include "tools/quorin-format/ToolError.h"
#include "zip/Limits.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// The paragraphs of UTF-8 text, counted on its bytes before they take their memory.
std::size_t CountLines(std::string_view text) {
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++breaks;
  const bool open = !text.empty() && text.back() != '\n' && text.back() != '\r';
  return breaks + (open ? 1 : 0);
}

[[noreturn]] void RefuseSize(const std::string& shown, std::size_t most, const char* units) {
  throw BadInput(shown + ": more than " + std::to_string(most) + " " + units + "; docmodel opens at most " +
                 std::to_string(most));
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

void RefuseTextSize(std::uintmax_t size, const std::string& shown) {
  if (size > MostTextBytes())
    throw BadInput(messages::Say("recognition.too-large", shown, std::to_string(size), std::to_string(MostTextBytes())));
}

// The size is checked on the file before any byte is read: a text file beyond it would take its
// size several times over in memory before its characters could be counted.
std::string TextBytes(const std::string& path, const std::string& shown) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(fs::path(std::u8string(path.begin(), path.end())), error);
  if (!error) RefuseTextSize(size, shown);
  try {
    return files::ReadFileBytes(path);
  } catch (const files::FileError& failure) {
    throw BadInput(Replaced(failure.what(), path, shown));
  }
}

docmodel::docx::WordFile TextDocument(std::string bytes, const std::string& shown, TextEncoding encoding,
                                      std::vector<messages::Said>& notes) {
  RefuseTextSize(bytes.size(), shown);
  DecodedText decoded = DecodeText(std::move(bytes), shown, encoding);
  if (decoded.note) notes.push_back(std::move(*decoded.note));
  const std::string& text = decoded.utf8;
  const std::size_t lines = CountLines(text);
  if (lines > docmodel::kMostParagraphs) RefuseSize(shown, docmodel::kMostParagraphs, "paragraphs");
  docmodel::docx::WordFile file;
  file.content.paragraphs.reserve(lines + 1);
  std::size_t characters = 0;
  for (auto& paragraph : docmodel::ParagraphsFromText(text)) {
    if ((characters += paragraph.size()) > docmodel::kMostCharacters) RefuseSize(shown, docmodel::kMostCharacters, "characters");
    file.content.paragraphs.push_back({.text = std::move(paragraph)});
  }
  return file;
}

// DocxError's "PATH: reason" names the file as the user knows it.
docmodel::docx::WordFile ReadWord(const std::string& path, const std::string& shown) {
  try {
    return docmodel::docx::ReadWordFile(path);
  } catch (const docmodel::docx::DocxError& error) {
    std::string reason = error.what();
    if (reason.starts_with(path)) reason.replace(0, path.size(), shown);
    throw BadInput(reason);
  }
}

// LibreOffice is given the file under the extension of what it is, from a folder that goes with
// the conversion.
InputDocument ReadConverted(const std::string& path, const std::string& shown, DocumentKind kind,
                            std::chrono::seconds limit) {
  const ScratchFolder folder;
  const fs::path named = folder.Path() / ("input." + OfficeExtensionOf(kind));
  std::error_code error;
  fs::create_symlink(fs::absolute(path), named, error);
  if (error) throw BadInput("cannot read " + shown + ": " + error.message());
  const fs::path converted = ConvertWithOffice(named, "docx", folder.Path() / "office", limit, shown);
  return OpenConverted(converted.string(), shown, kind);
}

std::string StandardInputName() { return messages::Text(messages::Say("recognition.standard-input")); }

// Standard input, whatever it is (a pipe, a terminal, a file), copied into `folder` up to the
// largest file the tool reads.
fs::path CopyStandardInput(const fs::path& folder, const std::string& shown) {
  const fs::path copy = folder / "standard-input";
  std::ofstream out(copy, std::ios::binary);
  const std::uint64_t most = ziparchive::Limits{}.largestArchive;
  std::uint64_t total = 0;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw BadInput("cannot read " + shown + ": " + std::strerror(errno));
    if (got == 0) break;
    if ((total += static_cast<std::uint64_t>(got)) > most)
      throw BadInput(messages::Say("recognition.too-large", shown, std::to_string(total) + "+", std::to_string(most)));
    out.write(buffer, got);
  }
  out.close();
  if (!out) throw BadInput("cannot read " + shown + ": the copy in " + folder.string() + " could not be written");
  return copy;
}

}  // namespace

std::uint64_t MostTextBytes() {
  return 4 * std::uint64_t{docmodel::kMostCharacters} + 2 * std::uint64_t{docmodel::kMostParagraphs} + 4;
}

bool NamesStandardInput(const std::string& path) {
  return path == "-" || path == "/dev/stdin" || path == "/proc/self/fd/0" || path == "/dev/fd/0";
}

DocumentKind KindToRead(const std::string& path, const std::string& shown, TextEncoding encoding) {
  DocumentKind kind = KindOfFile(path);
  if (kind == DocumentKind::Other && encoding != TextEncoding::Detected) kind = DocumentKind::Text;
  const auto named = KindNamed(shown);
  if ((kind == DocumentKind::Text || kind == DocumentKind::Other) && named && *named != kind) {
    if (*named == DocumentKind::Word) return DocumentKind::Word;  // the Word reader says what the file lacks
    throw BadInput(messages::Say("recognition.not-that-kind", shown, KindLabel(*named)));
  }
  return kind;
}

bool IsNotAJudgment(DocumentKind kind) {
  return kind == DocumentKind::Pdf || kind == DocumentKind::WordWithMacros || kind == DocumentKind::Other;
}

messages::Said NotAJudgment(DocumentKind kind, const std::string& shown) {
  if (kind == DocumentKind::Pdf) return messages::Say("recognition.pdf", shown);
  if (kind == DocumentKind::WordWithMacros) return messages::Say("recognition.macros", shown);
  return messages::Say("recognition.unknown-kind", shown);
}

std::optional<messages::Said> NameNote(const std::string& shown, DocumentKind kind) {
  const auto named = KindNamed(shown);
  if (!named || *named == kind) return std::nullopt;
  return messages::Say("recognition.name-differs", shown, KindLabel(*named), KindLabel(kind));
}

InputDocument OpenConverted(const std::string& converted, const std::string& shown, DocumentKind kind) {
  InputDocument input{ReadWord(converted, shown + " (converted by LibreOffice)"), kind, {}};
  if (auto note = NameNote(shown, kind)) input.notes.push_back(std::move(*note));
  return input;
}

InputDocument OpenInputAs(const std::string& path, const std::string& shown, const InputSettings& settings) {
  const DocumentKind kind = KindToRead(path, shown, settings.encoding);
  if (IsNotAJudgment(kind)) throw BadInput(NotAJudgment(kind, shown));
  if (ConvertedByOffice(kind)) return ReadConverted(path, shown, kind, settings.officeLimit);
  InputDocument input;
  input.kind = kind;
  if (auto note = NameNote(shown, kind)) input.notes.push_back(std::move(*note));
  input.file = kind == DocumentKind::Word ? ReadWord(path, shown)
                                          : TextDocument(TextBytes(path, shown), shown, settings.encoding, input.notes);
  return input;
}

InputDocument OpenText(std::string bytes, const std::string& shown, const InputSettings& settings) {
  InputDocument input;
  input.file = TextDocument(std::move(bytes), shown, settings.encoding, input.notes);
  return input;
}

InputDocument OpenInput(const std::string& path, const InputSettings& settings) {
  if (NamesStandardInput(path)) {
    const ScratchFolder folder;
    const std::string shown = StandardInputName();
    return OpenInputAs(CopyStandardInput(folder.Path(), shown).string(), shown, settings);
  }
  RequireRegularFile(path);
  return OpenInputAs(path, path, settings);
}

}  // namespace tools
