#pragma once
// What a file is, told by its bytes: the one recognition the command line, the batch and the
// service share. A file's name is only a hint; where the name and the bytes disagree the bytes
// decide, and the reader says so.

#include <optional>
#include <string>
#include <string_view>

namespace tools {

enum class DocumentKind {
  Word,            // a zip package with a Word document part (.docx)
  WordWithMacros,  // the same, macro-enabled (.docm): not a judgment file
  Compound,        // an OLE compound file: Word 97-2003 or WPS (.doc, .wps), read through LibreOffice
  Rtf,             // rich text (.rtf), read through LibreOffice
  OpenDocument,    // an OpenDocument text package (.odt), read through LibreOffice
  Pdf,             // a PDF: the tool writes these, it does not read them
  Text,            // anything else that may be text: decoded by TextDecoding.h
  Other,           // none of these (a picture, a spreadsheet, another zip, a damaged file)
};

// The kind of the file at `path` by its first bytes, and for a zip by the parts it lists. A zip
// the zip reader refuses is Word, so that the Word reader names its fault; bytes that cannot be
// text (a NUL byte in the first 4 KB without a UTF-16 byte order mark) are Other. Throws BadInput
// "cannot read PATH: reason".
DocumentKind KindOfFile(const std::string& path);

// The kind the first bytes of a file (4 KB are enough) show, as KindOfFile tells it; none for a
// zip, whose kind its parts tell.
std::optional<DocumentKind> KindOfHead(std::string_view head);

// The kind a file's extension claims, letter case ignored (".docx" Word, ".docm" WordWithMacros,
// ".doc" and ".wps" Compound, ".rtf", ".odt", ".pdf", ".txt" Text); none for another or no
// extension.
std::optional<DocumentKind> KindNamed(const std::string& path);

// True for the kinds LibreOffice converts to a Word file before formatting.
bool ConvertedByOffice(DocumentKind kind);

// The extension LibreOffice is given a file of `kind` under ("doc", "rtf", "odt"), so that a name
// that lies does not mislead it either.
std::string OfficeExtensionOf(DocumentKind kind);

// The kind by the names of its program and extension, the same in every language ("Word
// (.docx)", "Word 97-2003/WPS (.doc, .wps)", ".txt"), for messages.
std::string KindLabel(DocumentKind kind);

}  // namespace tools
