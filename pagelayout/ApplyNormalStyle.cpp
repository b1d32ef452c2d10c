#include "pagelayout/ApplyNormalStyle.h"

#include "automation/WordDispIds.h"

namespace pagelayout {

void ApplyNormalStyle(const automation::AutomationObject& range) {
  using automation::Variant;
  range.Put(automation::disp::range::Style, Variant::ByRef(Variant::Text(std::u16string(NormalStyleName))));
}

}  // namespace pagelayout
