#pragma once
// Loading and saving the document, keyed by the file's extension: plain text, one paragraph a
// line, or a Word file (.docx).

#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "docmodel/WordProcessor.h"
#include "docmodel/docx/WordFile.h"
#include "tools/quorin-format/OutputFile.h"

namespace tools {

enum class DocumentFormat { Text, Docx };

// By extension, letter case ignored: ".docx" is Docx, anything else Text.
DocumentFormat FormatOfPath(const std::string& path);

// The document at `path` as content (text: UTF-8, a leading byte order mark dropped, its
// paragraphs only; Word: the whole file, kept so that saving it keeps what docmodel does not
// model). Throws BadInput naming the file and the fault.
docmodel::docx::WordFile ReadDocument(const std::string& path);

// The paragraph texts of the document at `path`.
std::vector<std::u16string> LoadDocument(const std::string& path);

// Writes `document` for `path` (text: the docmodel dump; Word: the document, keeping the other
// parts of `source` when it was read from a Word file) to a temporary file that Commit puts in
// its place. Throws BadInput "cannot write PATH: reason" (a missing folder is named, not made).
OutputFile StageDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                         const automation::AutomationObject& document, const docmodel::docx::WordFile* source = nullptr);

// StageDocument, then Commit.
void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document, const docmodel::docx::WordFile* source = nullptr);

}  // namespace tools
