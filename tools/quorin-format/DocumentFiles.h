#pragma once
// Loading and saving the document: what is read is known by its bytes (InputDocument.h); what is
// written by --to or the output's extension (OutputFormat.h): the dump, a Word file (.docx), or
// another office format or PDF that LibreOffice makes of the Word file.

#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "docmodel/docx/WordFile.h"
#include "docmodel/objects/WordProcessor.h"
#include "tools/quorin-format/OutputFormat.h"
#include "tools/quorin-format/TextFiles.h"

namespace tools {

// The document at `path` as content (OpenInput's file, its notes let go). Throws BadInput as
// OpenInput does.
docmodel::docx::WordFile ReadDocument(const std::string& path);

// The paragraph texts of the document at `path`.
std::vector<std::u16string> LoadDocument(const std::string& path);

// Throws BadInput before any work when `path` cannot receive `format`: a Word file or PDF to a
// terminal, or an office format or PDF without LibreOffice installed.
void CheckOutputFormat(const std::string& path, OutputFormat format);

// Writes `document` for `path` as `format` (the dump; Word: the document, keeping the other parts
// of `source` when it was read from a Word file; the others: that Word file converted by
// LibreOffice) to a temporary file that Commit puts in its place. Throws BadInput "cannot write
// PATH: reason" (a missing folder is named, not made).
OutputFile StageDocument(const std::string& path, OutputFormat format, const docmodel::WordProcessor& wordProcessor,
                         const automation::AutomationObject& document, const docmodel::docx::WordFile* source = nullptr);

// The Word file of `document` written to `path` (not staged: for a file LibreOffice converts).
void WriteWordDocument(const std::string& path, const std::string& shown, const docmodel::WordProcessor& wordProcessor,
                       const automation::AutomationObject& document, const docmodel::docx::WordFile* source);

// StageDocument in the format of `path`'s extension, then Commit.
void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document, const docmodel::docx::WordFile* source = nullptr);

}  // namespace tools
