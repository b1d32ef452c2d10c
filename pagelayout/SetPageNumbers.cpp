#include "pagelayout/SetPageNumbers.h"

#include "automation/WordDispIds.h"
#include "pagelayout/ClearParagraphBorders.h"
#include "pagelayout/LayoutValues.h"
#include "pagelayout/PageNumberSteps.h"

namespace pagelayout {

using automation::AutomationObject;
using automation::Variant;

void SetPageNumbers(automation::HostKind, AutomationObject, AutomationObject numbers, params::PageRecord page) {
  // No paragraph alignment here: the insertion's alignment places the number.
  auto firstPage = Variant::ByRef(Variant::Int(page.firstPageNumber == u"true" ? 1 : 0));
  const auto headerFooter = InsertPageNumbers(numbers, NumberAlignmentArgument(page), std::move(firstPage), page);
  const auto format = FormatNumberText(headerFooter, page);
  format.Put(automation::disp::paragraphFormat::CharacterUnitLeftIndent, RealValue(page.numberLeftIndent));
  format.Put(automation::disp::paragraphFormat::CharacterUnitRightIndent, RealValue(page.numberRightIndent));
  ClearParagraphBorders(format);
}

}  // namespace pagelayout
