#pragma once
// What a POST to /format or /segments asks for, read from its form fields.

#include <map>
#include <optional>
#include <string>

#include "docmodel/objects/WordProcessor.h"
#include "tools/messages/Language.h"

namespace service {

enum class OutputKind { Docx, Pdf, Dump, Preview };

struct FormatRequest {
  std::string file;                        // the document's bytes (field "file")
  std::optional<std::u16string> seginfo;   // absent: classified from the paragraphs
  std::optional<std::u16string> styleinfo; // absent: the built-in lists
  std::optional<std::u16string> pageinfo;
  std::optional<std::u16string> otherinfo;
  docmodel::HostProfile host = docmodel::HostProfile::Word;  // "host": word | wps
  OutputKind output = OutputKind::Docx;    // "output": docx | pdf | dump | preview
  messages::Language language = messages::Language::Chinese;  // of the summary's words (Accept-Language)
};

// Whether the form of a POST has a field of this name.
bool IsFormField(const std::string& name);

// Form field name to its value. Throws ServiceError 400 "bad request" for a missing or empty
// file, an unknown field, a host or output value not listed, or a parameter that is not UTF-8.
FormatRequest ReadFormatRequest(const std::map<std::string, std::string>& fields);

}  // namespace service
