#pragma once
// The invalid-argument failure of the parameter parsers: a required position is missing.
// The message (UTF-8 in what(), UTF-16 in Description) names the parameter string, the record,
// the list and how many values were found and required; the host sees it as the description of
// the failed automation call.

#include <stdexcept>
#include <string>

namespace params {

class InvalidArgument : public std::invalid_argument {
 public:
  explicit InvalidArgument(const std::string& message) : std::invalid_argument(message) {}
  std::u16string Description() const;
};

}  // namespace params
