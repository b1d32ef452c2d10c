#include "pagelayout/ApplyNormalStyle.h"

#include "pagelayout/LayoutDispIds.h"

namespace pagelayout {

void ApplyNormalStyle(const automation::AutomationObject& range) {
  using automation::Variant;
  range.Put(dispid::range::Style, Variant::ByRef(Variant::Text(std::u16string(NormalStyleName))));
}

}  // namespace pagelayout
