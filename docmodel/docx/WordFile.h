#pragma once
// Word files (.docx) to and from docmodel's document content. A file read keeps its package, so
// that writing it back keeps every part docmodel does not model (theme, fonts, properties, ...)
// and rewrites only the text, styles, settings, headers and footers.

#include <string>
#include <vector>

#include "docmodel/docx/Package.h"
#include "docmodel/docx/WordXml.h"
#include "docmodel/store/DocumentContent.h"

namespace docmodel::docx {

struct WordFile {
  DocumentContent content;
  Parts package;  // every part as read
  SourceArchive source;  // the archive `package` was read from: parts written back unchanged are copied from it
  std::string mainShell;  // the main part's shell (MainShell.h), printed; empty for no file read
  Notes notes;    // formatting the file holds that docmodel does not keep
  std::map<std::u16string, std::string> styleIds;  // paragraph style name -> the file's style id
};

// Throws DocxError "PATH: reason" for a file that is not a readable Word file or that holds
// content docmodel cannot keep (the reason names it and where it stands).
WordFile ReadWordFile(const std::string& path);

// Writes `content` as a Word file at `path` through a temporary file. `original` is the file it
// was read from, if any: its other parts and style ids are kept. Throws DocxError "PATH: reason"
// before anything is written when the content cannot be written.
void WriteWordFile(const std::string& path, const DocumentContent& content, const WordFile* original = nullptr);

}  // namespace docmodel::docx
