#pragma once
// The failure of an automation call: the server's code, source and description.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace automation {

// Status codes used on both sides of the boundary (values as Windows defines them).
namespace status {
constexpr std::int32_t kFail = static_cast<std::int32_t>(0x80004005);
constexpr std::int32_t kInvalidArgument = static_cast<std::int32_t>(0x80070057);
constexpr std::int32_t kPointer = static_cast<std::int32_t>(0x80004003);
constexpr std::int32_t kNoInterface = static_cast<std::int32_t>(0x80004002);
constexpr std::int32_t kMemberNotFound = static_cast<std::int32_t>(0x80020003);
constexpr std::int32_t kTypeMismatch = static_cast<std::int32_t>(0x80020005);
constexpr std::int32_t kException = static_cast<std::int32_t>(0x80020009);
constexpr std::int32_t kOverflow = static_cast<std::int32_t>(0x8002000A);
constexpr std::int32_t kBadParamCount = static_cast<std::int32_t>(0x8002000E);
constexpr std::int32_t kUnknownName = static_cast<std::int32_t>(0x80020006);
}  // namespace status

class AutomationError : public std::runtime_error {
 public:
  // `description` empty: the message names the code instead.
  AutomationError(std::int32_t code, std::u16string source, std::u16string description);

  std::int32_t Code() const noexcept { return code_; }
  const std::u16string& Source() const noexcept { return source_; }
  const std::u16string& Description() const noexcept { return description_; }

 private:
  std::int32_t code_;
  std::u16string source_;
  std::u16string description_;
};

// "0x80020005": a status code as eight hexadecimal digits.
std::string StatusText(std::int32_t code);

}  // namespace automation
