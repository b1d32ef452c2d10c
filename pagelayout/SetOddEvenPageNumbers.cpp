#include "pagelayout/SetOddEvenPageNumbers.h"

#include "automation/WordDispIds.h"
#include "pagelayout/ApplyNormalStyle.h"
#include "pagelayout/ClearParagraphBorders.h"
#include "pagelayout/HeaderFooterBinding.h"
#include "pagelayout/LayoutValues.h"
#include "pagelayout/PageNumberSteps.h"

namespace pagelayout {

using automation::AutomationObject;
using automation::Variant;

namespace {

namespace hf = automation::disp::headersFooters;

// Font of the number text, then alignment and character-unit indents, then no borders.
void FormatPages(const AutomationObject& headerFooter, const params::PageRecord& page, std::u16string_view alignment,
                 std::u16string_view leftIndent, std::u16string_view rightIndent) {
  namespace pf = automation::disp::paragraphFormat;
  const auto format = FormatNumberText(headerFooter, page);
  format.Put(pf::Alignment, IntegerValue(alignment));
  format.Put(pf::CharacterUnitLeftIndent, RealValue(leftIndent));
  format.Put(pf::CharacterUnitRightIndent, RealValue(rightIndent));
  ClearParagraphBorders(format);
}

}  // namespace

void SetOddEvenPageNumbers(automation::HostKind host, AutomationObject, AutomationObject numbers,
                           params::PageRecord page) {
  const auto& binding = HeaderFooterBindingOf(host);
  const auto odd =
      InsertPageNumbers(numbers, NumberAlignmentArgument(page), binding.oddEvenFirstPageFlag(page), page);
  FormatPages(odd, page, page.oddAlignment, page.oddLeftIndent, page.oddRightIndent);

  const auto even = numbers.Call<AutomationObject>(hf::Item, {Variant::I4(hf::EvenPages)});
  FormatPages(even, page, page.evenAlignment, page.evenLeftIndent, page.evenRightIndent);

  if (binding.stylesUnnumberedFirstPage && page.firstPageNumber == u"false") {
    const auto first = numbers.Call<AutomationObject>(hf::Item, {Variant::I4(hf::FirstPage)});
    ApplyNormalStyle(first.Get<AutomationObject>(automation::disp::headerFooter::Range));
  }
}

}  // namespace pagelayout
