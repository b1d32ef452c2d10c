#pragma once
// Loading and saving the document, keyed by the file's extension: plain text now, one paragraph a
// line; Word files (.docx) join here.

#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "docmodel/WordProcessor.h"

namespace tools {

enum class DocumentFormat { Text, Docx };

// By extension, letter case ignored: ".docx" is Docx, anything else Text.
DocumentFormat FormatOfPath(const std::string& path);

// Throws BadInput when the tool cannot load or save documents of this path's format, so that
// the check can come before any work.
void CheckSupported(const std::string& path);

// The paragraph texts of the document at `path` (text: UTF-8, a leading byte order mark dropped).
std::vector<std::u16string> LoadDocument(const std::string& path);

// Writes `document` to `path` (text: the docmodel dump), making its folder when missing, without
// leaving a half-written file.
void SaveDocument(const std::string& path, const docmodel::WordProcessor& wordProcessor,
                  const automation::AutomationObject& document);

}  // namespace tools
