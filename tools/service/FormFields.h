#pragma once
// The fields of a POST's multipart form, read as the body arrives, so that a body beyond the
// limit is refused when the limit is passed (also a chunked one, whose length nobody gave), and a
// field the form does not have before its content is read.

#include <httplib.h>

#include <cstddef>
#include <map>
#include <string>

namespace service {

// Field name to value. Throws ServiceError 413 "body size" once more than `most` bytes of field
// content have come; 400 "bad request" for a request that is no multipart form, a field name
// holding a NUL byte, a field the form does not have (IsFormField) or one given twice, and a
// form the HTTP library cannot read (its parts' headers malformed).
std::map<std::string, std::string> ReadFormFields(const httplib::Request& request, const httplib::ContentReader& content,
                                                  std::size_t most);

// The message of a body beyond `most` bytes.
std::string BodySizeMessage(std::size_t most);

}  // namespace service
