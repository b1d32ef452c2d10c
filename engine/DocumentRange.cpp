#include "engine/DocumentRange.h"

#include "automation/WordDispIds.h"

namespace engine {

automation::AutomationObject DocumentRange(automation::HostKind kind, const automation::AutomationObject& document,
                                           std::int32_t start, std::int32_t end) {
  return document.Call<automation::AutomationObject>(
      automation::disp::document::Range, {automation::IntegerArgument(kind, start), automation::IntegerArgument(kind, end)});
}

}  // namespace engine
