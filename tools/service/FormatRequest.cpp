#include "tools/service/FormatRequest.h"

#include <algorithm>
#include <vector>

#include "unicode/Utf8Check.h"
#include "tools/service/ServiceError.h"
#include "unicode/NearestName.h"
#include "unicode/Utf.h"

namespace service {
namespace {

std::optional<std::u16string> TextField(const std::map<std::string, std::string>& fields, const std::string& name) {
  const auto at = fields.find(name);
  if (at == fields.end() || at->second.empty()) return std::nullopt;  // a form's empty field: not given
  if (unicode::FirstMalformedUtf8(at->second)) throw BadRequest(messages::Say("service.field-not-utf8", name));
  std::string text = at->second;
  if (text.ends_with("\n")) text.pop_back();  // as a parameter file is read
  if (text.ends_with("\r")) text.pop_back();
  return unicode::FromUtf8(text);
}

docmodel::HostProfile HostOf(const std::string& name) {
  if (name == "word") return docmodel::HostProfile::Word;
  if (name == "wps") return docmodel::HostProfile::Wps;
  throw BadRequest(messages::Say("service.host", name));
}

OutputKind OutputOf(const std::string& name) {
  if (name == "docx") return OutputKind::Docx;
  if (name == "pdf") return OutputKind::Pdf;
  if (name == "dump") return OutputKind::Dump;
  if (name == "preview") return OutputKind::Preview;
  throw BadRequest(messages::Say("service.output", name));
}

}  // namespace

const std::vector<std::string>& FormFieldNames() {
  static const std::vector<std::string> names = {"file", "seginfo", "styleinfo", "pageinfo", "otherinfo", "host", "output", "profile"};
  return names;
}

bool IsFormField(const std::string& name) {
  const auto& names = FormFieldNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

ServiceError UnknownField(const std::string& name) {
  if (const auto meant = unicode::NearestName(name, FormFieldNames()))
    return BadRequest(messages::Say("service.unknown-field-did-you-mean", name, *meant));
  return BadRequest(messages::Say("service.unknown-field", name));
}

FormatRequest ReadFormatRequest(const std::map<std::string, std::string>& fields) {
  for (const auto& [name, value] : fields)
    if (!IsFormField(name)) throw UnknownField(name);
  const auto file = fields.find("file");
  if (file == fields.end() || file->second.empty()) throw BadRequest(messages::Say("service.no-file"));
  FormatRequest request;
  request.file = file->second;
  request.seginfo = TextField(fields, "seginfo");
  request.styleinfo = TextField(fields, "styleinfo");
  request.pageinfo = TextField(fields, "pageinfo");
  request.otherinfo = TextField(fields, "otherinfo");
  if (auto profile = fields.find("profile"); profile != fields.end() && !profile->second.empty()) request.profile = profile->second;
  if (auto host = fields.find("host"); host != fields.end()) request.host = HostOf(host->second);
  if (auto output = fields.find("output"); output != fields.end()) request.output = OutputOf(output->second);
  return request;
}

}  // namespace service
