#pragma once
// Document.Range over two character positions, in the binding's argument form.

#include <cstdint>

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"

namespace engine {

// The range of `document` from `start` to `end`: Primary passes each position as a reference to a
// variant, Fallback as a plain 32-bit integer.
automation::AutomationObject DocumentRange(automation::HostKind kind, const automation::AutomationObject& document,
                                           std::int32_t start, std::int32_t end);

}  // namespace engine
