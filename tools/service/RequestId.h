#pragma once
// The id that follows one request through the proxy's log, the service's log line, the answer's
// X-Request-Id header and an error's body: the one the client or proxy sent, when it is a plain
// token, else one made here.

#include <string>
#include <string_view>

namespace service {

// `given` when it is 1 to 64 letters, digits or "-_.:"; else 16 random hexadecimal digits.
std::string RequestIdOf(std::string_view given);

}  // namespace service
