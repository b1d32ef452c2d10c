#include "tools/service/FormFields.h"

#include <cstdint>
#include <optional>

#include "tools/service/FormatRequest.h"
#include "tools/service/ServiceError.h"
#include "unicode/Quoted.h"

namespace service {
namespace {

// The body's length as its header gives it; 0 without one.
std::uint64_t DeclaredLength(const httplib::Request& request) {
  try {
    return std::stoull(request.get_header_value("Content-Length"));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::string BodySizeMessage(std::size_t most) { return "the request is larger than the limit of " + std::to_string(most) + " bytes"; }

std::map<std::string, std::string> ReadFormFields(const httplib::Request& request, const httplib::ContentReader& content,
                                                  std::size_t most) {
  if (!request.is_multipart_form_data()) throw BadRequest("send the document as a multipart form (multipart/form-data)");
  std::map<std::string, std::string> fields;
  std::string* field = nullptr;
  std::size_t received = 0;
  std::optional<ServiceError> refusal;  // what stopped the reading
  const bool read = content(
      [&](const httplib::MultipartFormData& part) {
        if (part.name.find('\0') != std::string::npos) refusal = BadRequest("a field's name holds a NUL byte");
        else if (!IsFormField(part.name)) refusal = BadRequest("unknown field " + unicode::Quoted(part.name));
        else if (const auto [at, fresh] = fields.emplace(part.name, std::string()); !fresh)
          refusal = BadRequest("the field " + part.name + " is given twice");
        else field = &at->second;
        return !refusal;
      },
      [&](const char* data, std::size_t length) {
        if ((received += length) > most) refusal = ServiceError(413, "body size", BodySizeMessage(most));
        else if (field) field->append(data, length);
        return !refusal;
      });
  if (refusal) throw *refusal;
  // The library refuses a length beyond the limit before reading.
  if (!read && DeclaredLength(request) > most) throw ServiceError(413, "body size", BodySizeMessage(most));
  if (!read) throw BadRequest("the multipart form cannot be read (a part's headers or boundary are malformed)");
  return fields;
}

}  // namespace service
