#pragma once
// The Normal style of headers and footers, set by its name in the word processor's Chinese
// interface. A word processor whose Normal style has another name refuses the write.

#include <string_view>

#include "automation/AutomationObject.h"

namespace pagelayout {

inline constexpr std::u16string_view NormalStyleName = u"正文";

// Range.Style = "正文", passed as a reference to a text variant (both bindings).
void ApplyNormalStyle(const automation::AutomationObject& range);

}  // namespace pagelayout
