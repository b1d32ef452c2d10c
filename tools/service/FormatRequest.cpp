#include "tools/service/FormatRequest.h"

#include <set>

#include "unicode/Utf8Check.h"
#include "tools/service/ServiceError.h"
#include "unicode/Quoted.h"
#include "unicode/Utf.h"

namespace service {
namespace {

std::optional<std::u16string> TextField(const std::map<std::string, std::string>& fields, const std::string& name) {
  const auto at = fields.find(name);
  if (at == fields.end() || at->second.empty()) return std::nullopt;  // a form's empty field: not given
  if (unicode::FirstMalformedUtf8(at->second)) throw BadRequest("the field " + name + " is not UTF-8 text");
  std::string text = at->second;
  if (text.ends_with("\n")) text.pop_back();  // as a parameter file is read
  if (text.ends_with("\r")) text.pop_back();
  return unicode::FromUtf8(text);
}

docmodel::HostProfile HostOf(const std::string& name) {
  if (name == "word") return docmodel::HostProfile::Word;
  if (name == "wps") return docmodel::HostProfile::Wps;
  throw BadRequest("host takes word or wps, not \"" + name + "\"");
}

OutputKind OutputOf(const std::string& name) {
  if (name == "docx") return OutputKind::Docx;
  if (name == "pdf") return OutputKind::Pdf;
  if (name == "dump") return OutputKind::Dump;
  if (name == "preview") return OutputKind::Preview;
  throw BadRequest("output takes docx, pdf, dump or preview, not \"" + name + "\"");
}

}  // namespace

bool IsFormField(const std::string& name) {
  static const std::set<std::string> kKnown = {"file", "seginfo", "styleinfo", "pageinfo", "otherinfo", "host", "output"};
  return kKnown.contains(name);
}

FormatRequest ReadFormatRequest(const std::map<std::string, std::string>& fields) {
  for (const auto& [name, value] : fields)
    if (!IsFormField(name)) throw BadRequest("unknown field " + unicode::Quoted(name));
  const auto file = fields.find("file");
  if (file == fields.end() || file->second.empty()) throw BadRequest("the form has no file (the field \"file\")");
  FormatRequest request;
  request.file = file->second;
  request.seginfo = TextField(fields, "seginfo");
  request.styleinfo = TextField(fields, "styleinfo");
  request.pageinfo = TextField(fields, "pageinfo");
  request.otherinfo = TextField(fields, "otherinfo");
  if (auto host = fields.find("host"); host != fields.end()) request.host = HostOf(host->second);
  if (auto output = fields.find("output"); output != fields.end()) request.output = OutputOf(output->second);
  return request;
}

}  // namespace service
