#include "pagelayout/ClearParagraphBorders.h"

#include "automation/WordDispIds.h"

namespace pagelayout {

using automation::AutomationObject;
using automation::Variant;

void ClearParagraphBorders(AutomationObject paragraphFormat) {
  namespace borders = automation::disp::borders;
  const auto all = paragraphFormat.Get<AutomationObject>(automation::disp::paragraphFormat::Borders);
  for (int side : {borders::Top, borders::Left, borders::Bottom, borders::Right}) {
    const auto border = all.Call<AutomationObject>(borders::Item, {Variant::I4(side)});
    border.Put(automation::disp::border::LineStyle, Variant::I4(automation::disp::border::None));
  }
}

}  // namespace pagelayout
