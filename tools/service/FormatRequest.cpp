#include "tools/service/FormatRequest.h"

#include <set>

#include "unicode/Utf8Check.h"
#include "tools/service/ServiceError.h"
#include "unicode/NearestName.h"
#include "unicode/Utf.h"

namespace service {
namespace {

ServiceError BadRequest(messages::Said said) { return ServiceError(400, "bad request", std::move(said)); }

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

FormatRequest ReadFormatRequest(const std::map<std::string, std::string>& fields) {
  static const std::set<std::string> kKnown = {"file", "seginfo", "styleinfo", "pageinfo", "otherinfo", "host", "output", "profile"};
  for (const auto& [name, value] : fields)
    if (!kKnown.count(name)) {
      if (const auto meant = unicode::NearestName(name, std::vector<std::string>(kKnown.begin(), kKnown.end())))
        throw BadRequest(messages::Say("service.unknown-field-did-you-mean", name, *meant));
      throw BadRequest(messages::Say("service.unknown-field", name));
    }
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
