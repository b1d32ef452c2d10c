#include "tools/quorin-format/ToolPlacementRules.h"

namespace tools {

const std::u16string& ToolPlacementRules() {
  static const std::u16string rules =
      u"Attach|First▲WritContent|Last;Judge|Last▼WritContent|Last;Date|Last▼WritContent|Last;Other|Last▼"
      u"WritContent|Last;Clerk|Last▲";
  return rules;
}

}  // namespace tools
