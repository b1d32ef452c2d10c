#include "pagelayout/ClearParagraphBorders.h"

#include "pagelayout/LayoutDispIds.h"

namespace pagelayout {

using automation::AutomationObject;
using automation::Variant;

void ClearParagraphBorders(AutomationObject paragraphFormat) {
  namespace borders = dispid::borders;
  const auto all = paragraphFormat.Get<AutomationObject>(dispid::paragraphFormat::Borders);
  for (int side : {borders::Top, borders::Left, borders::Bottom, borders::Right}) {
    const auto border = all.Call<AutomationObject>(borders::Item, {Variant::I4(side)});
    border.Put(dispid::border::LineStyle, Variant::I4(dispid::border::None));
  }
}

}  // namespace pagelayout
