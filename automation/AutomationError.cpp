#include "automation/AutomationError.h"

#include <cstdio>

#include "unicode/Utf.h"

namespace automation {
namespace {

std::string MessageOf(std::int32_t code, const std::u16string& description) {
  if (!description.empty()) return unicode::ToUtf8(description);
  return "automation call failed with status " + StatusText(code);
}

}  // namespace

AutomationError::AutomationError(std::int32_t code, std::u16string source, std::u16string description)
    : std::runtime_error(MessageOf(code, description)),
      code_(code),
      source_(std::move(source)),
      description_(std::move(description)) {}

std::string StatusText(std::int32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
  return text;
}

}  // namespace automation
