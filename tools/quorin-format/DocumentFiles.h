#pragma once
// Loading and saving the document, keyed by the file's extension: plain text, one paragraph a
// line, a Word file (.docx), another office format converted by LibreOffice (.doc, .rtf, .odt,
// .wps in; .doc, .rtf, .odt out), or PDF (out only).

#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "docmodel/docx/WordFile.h"
#include "docmodel/objects/WordProcessor.h"
#include "tools/quorin-format/TextFiles.h"

namespace tools {

enum class DocumentFormat { Text, Docx, Office, Pdf };

// By extension, letter case ignored: ".docx" is Docx; ".doc", ".rtf", ".odt", ".wps" Office;
// ".pdf" Pdf; anything else Text.
DocumentFormat FormatOfPath(const std::string& path);

// The document at `path` as content (text: UTF-8, a leading byte order mark dropped, its
// paragraphs only; Word: the whole file, kept so that saving it keeps what docmodel does not
// model; Office: the Word file LibreOffice makes of it). Throws BadInput naming the file and the
// fault, or saying what to install when an Office file is given without LibreOffice.
docmodel::docx::WordFile ReadDocument(const std::string& path);

// The paragraph texts of the document at `path`.
std::vector<std::u16string> LoadDocument(const std::string& path);

// Throws BadInput before any work when `path` cannot receive a document: a format LibreOffice does not
// write (.wps), or an Office or PDF output without LibreOffice installed.
void CheckOutputFormat(const std::string& path);

// Writes `document` for `path` (text: the docmodel dump; Word: the document, keeping the other
// parts of `source` when it was read from a Word file; Office and PDF: that Word file converted
// by LibreOffice) to a temporary file that Commit puts in its place. Throws BadInput "cannot
// write PATH: reason" (a missing folder is named, not made).
OutputFile StageDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                         const automation::AutomationObject& document, const docmodel::docx::WordFile* source = nullptr);

// StageDocument, then Commit.
void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document, const docmodel::docx::WordFile* source = nullptr);

}  // namespace tools
