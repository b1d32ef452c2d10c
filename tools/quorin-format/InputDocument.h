#pragma once
// Opening what the user gives as a document: a file, or standard input ("-", /dev/stdin),
// recognised by its bytes (DocumentKind.h), text decoded (TextDecoding.h), and what is not a
// judgment refused with the reason.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "docmodel/docx/WordFile.h"
#include "tools/messages/Catalogue.h"
#include "tools/quorin-format/DocumentKind.h"
#include "tools/quorin-format/OfficeConversion.h"
#include "tools/quorin-format/TextDecoding.h"

namespace tools {

struct InputSettings {
  TextEncoding encoding = TextEncoding::Detected;           // --encoding
  std::chrono::seconds officeLimit = kConversionTimeLimit;  // LibreOffice's time to convert the file
};

struct InputDocument {
  docmodel::docx::WordFile file;
  DocumentKind kind = DocumentKind::Text;
  std::vector<messages::Said> notes;  // a name that says another kind; text read as GB18030
};

// The most bytes a text file may have: docmodel's most characters at four bytes each, with a
// line break for each of its most paragraphs. Larger files are refused before they are read.
std::uint64_t MostTextBytes();

// True for "-" and the names of standard input, which is read whatever it is (a pipe too).
bool NamesStandardInput(const std::string& path);

// The document at `path` by what its bytes are: a Word file read directly; a .doc, .wps, .rtf or
// .odt converted by LibreOffice; text decoded, one paragraph a line. Throws BadInput naming the
// file and why: not a regular file, larger than MostTextBytes for text, a refusal of KindToRead,
// a kind that is no judgment (NotAJudgment), or the reader's own fault.
InputDocument OpenInput(const std::string& path, const InputSettings& settings = {});

// OpenInput of the regular file `path` that messages call `shown` (a copy of standard input, an
// upload); `shown`'s extension is the name's hint.
InputDocument OpenInputAs(const std::string& path, const std::string& shown, const InputSettings& settings = {});

// Text already in memory (an upload whose KindOfHead is Text), read as OpenInput reads a text
// file, `shown` naming it.
InputDocument OpenText(std::string bytes, const std::string& shown, const InputSettings& settings = {});

// The Word file LibreOffice made of an input `shown` of `kind`, read as OpenInput reads it.
InputDocument OpenConverted(const std::string& converted, const std::string& shown, DocumentKind kind);

// The kind `path` is read as (its bytes; its name, `shown`'s extension, only a hint). Throws
// BadInput when the name claims a kind the bytes are not and they are no other document either
// (text, or nothing known, named .doc or .docx: the Word reader's own fault for .docx), so that a
// damaged file is refused rather than read as text. With `encoding` named, bytes of no kind are
// text (UTF-16 without its byte order mark holds NUL bytes).
DocumentKind KindToRead(const std::string& path, const std::string& shown, TextEncoding encoding = TextEncoding::Detected);

// True for the kinds that are no judgment: a PDF, a macro-enabled Word file, a file of no kind the
// tool reads. A batch lists them as skipped; a single run refuses them with NotAJudgment.
bool IsNotAJudgment(DocumentKind kind);
messages::Said NotAJudgment(DocumentKind kind, const std::string& shown);

// The note for a name that says another kind than the bytes are; none when they agree or the
// name says nothing.
std::optional<messages::Said> NameNote(const std::string& shown, DocumentKind kind);

}  // namespace tools
