#include "tools/quorin-format/DocumentKind.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "files/FileError.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/AsciiCase.h"
#include "unicode/Utf.h"
#include "zip/Reader.h"
#include "zip/ZipError.h"

namespace tools {
namespace {

constexpr std::size_t kHeadBytes = 4096;

std::string HeadOf(const std::string& path) {
  std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
  if (!in) throw BadInput("cannot read " + path + ": " + (errno == ENOENT ? "no such file" : std::strerror(errno)));
  std::string head(kHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// A zip by the parts it lists: Word's main part (macro-enabled when the package holds a VBA
// project), or an OpenDocument text by its mimetype.
DocumentKind KindOfZip(const std::string& path) {
  try {
    ziparchive::Reader reader(path);
    const auto has = [&reader](std::string_view name) {
      return std::any_of(reader.Entries().begin(), reader.Entries().end(),
                         [name](const ziparchive::Entry& entry) { return entry.name == name; });
    };
    if (has("word/document.xml")) return has("word/vbaProject.bin") ? DocumentKind::WordWithMacros : DocumentKind::Word;
    for (const auto& entry : reader.Entries())
      if (entry.name == "mimetype" && entry.size < 200)
        return reader.Read(entry) == "application/vnd.oasis.opendocument.text" ? DocumentKind::OpenDocument
                                                                                : DocumentKind::Other;
    return DocumentKind::Other;
  } catch (const ziparchive::ZipError&) {
    return DocumentKind::Word;  // a damaged package: the Word reader says what is wrong with it
  } catch (const files::FileError& error) {
    throw BadInput(error.what());
  }
}

}  // namespace

DocumentKind KindOfFile(const std::string& path) {
  if (const auto kind = KindOfHead(HeadOf(path))) return *kind;
  return KindOfZip(path);
}

std::optional<DocumentKind> KindOfHead(std::string_view head) {
  head = head.substr(0, kHeadBytes);
  if (head.starts_with("PK\x03\x04")) return std::nullopt;
  if (head.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return DocumentKind::Compound;
  if (head.starts_with("{\\rtf")) return DocumentKind::Rtf;
  if (head.starts_with("%PDF-")) return DocumentKind::Pdf;
  if (unicode::HasUtf16ByteOrderMark(head)) return DocumentKind::Text;
  return head.find('\0') == std::string::npos ? DocumentKind::Text : DocumentKind::Other;
}

std::optional<DocumentKind> KindNamed(const std::string& path) {
  const std::string extension = unicode::AsciiLowerCase(std::filesystem::path(path).extension().string());
  if (extension == ".docx") return DocumentKind::Word;
  if (extension == ".docm") return DocumentKind::WordWithMacros;
  if (extension == ".doc" || extension == ".wps") return DocumentKind::Compound;
  if (extension == ".rtf") return DocumentKind::Rtf;
  if (extension == ".odt") return DocumentKind::OpenDocument;
  if (extension == ".pdf") return DocumentKind::Pdf;
  if (extension == ".txt") return DocumentKind::Text;
  return std::nullopt;
}

bool ConvertedByOffice(DocumentKind kind) {
  return kind == DocumentKind::Compound || kind == DocumentKind::Rtf || kind == DocumentKind::OpenDocument;
}

std::string OfficeExtensionOf(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::Rtf: return "rtf";
    case DocumentKind::OpenDocument: return "odt";
    default: return "doc";
  }
}

std::string KindLabel(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::Word: return "Word (.docx)";
    case DocumentKind::WordWithMacros: return "Word (.docm)";
    case DocumentKind::Compound: return "Word 97-2003/WPS (.doc, .wps)";
    case DocumentKind::Rtf: return "RTF (.rtf)";
    case DocumentKind::OpenDocument: return "OpenDocument (.odt)";
    case DocumentKind::Pdf: return "PDF (.pdf)";
    case DocumentKind::Text: return ".txt";
    case DocumentKind::Other: break;
  }
  return "?";
}

}  // namespace tools
