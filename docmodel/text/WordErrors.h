#pragma once
// The errors docmodel raises the way Word raises them: HRESULT 0x800A0000 | Word's error number.

#include <cmath>
#include <cstdint>
#include <string>

#include "automation/AutomationError.h"

namespace docmodel {

constexpr int kErrorBadBookmarkName = 5828;    // "Bad bookmark name."
constexpr int kErrorStyleExists = 5173;        // "This style name already exists or is reserved ..."
constexpr int kErrorNoSuchMember = 5941;       // "The requested member of the collection does not exist."
constexpr int kErrorValueOutOfRange = 4608;    // "Value out of range"
constexpr int kErrorCommandFailed = 4198;      // "Command failed"
constexpr int kErrorFileNotFound = 5174;       // "This file could not be found."

inline std::int32_t WordCode(int number) { return static_cast<std::int32_t>(0x800A0000u | static_cast<unsigned>(number)); }

inline automation::AutomationError WordError(int number, std::u16string description) {
  return automation::AutomationError(WordCode(number), u"docmodel", std::move(description));
}

// Word takes a length of at most 22 inches (1584 points) either way and refuses a larger one.
inline void RequireMeasurement(float points) {
  if (!(std::fabs(points) <= 1584.0f)) throw WordError(kErrorValueOutOfRange, u"Value out of range");
}

// Word's largest font size is 1638 points; a larger one (an infinity too) is refused.
inline void RequireFontSize(float points) {
  if (!(points <= 1638.0f)) throw WordError(kErrorValueOutOfRange, u"Value out of range");
}

}  // namespace docmodel
