#include "pagelayout/PageNumberSteps.h"

#include "automation/WordDispIds.h"
#include "pagelayout/LayoutValues.h"
#include "params/TextConventions.h"

namespace pagelayout {

using automation::AutomationObject;
using automation::Variant;

Variant NumberAlignmentArgument(const params::PageRecord& page) {
  return Variant::ByRef(Variant::Int(params::ReadInteger(page.numberAlignment)));
}

AutomationObject InsertPageNumbers(const AutomationObject& numbers, Variant alignment, Variant firstPage,
                                   const params::PageRecord& page) {
  namespace pn = automation::disp::pageNumbers;
  auto headerFooter = numbers.Call<AutomationObject>(automation::disp::headersFooters::Item,
                                                     {Variant::I4(automation::disp::headersFooters::Primary)});
  const auto pageNumbers = headerFooter.Get<AutomationObject>(automation::disp::headerFooter::PageNumbers);
  pageNumbers.Call(pn::Add, {std::move(alignment), std::move(firstPage)});
  pageNumbers.Put(pn::RestartNumberingAtSection, Variant::Bool(true));
  pageNumbers.Put(pn::StartingNumber, IntegerValue(page.startingNumber));
  pageNumbers.Put(pn::NumberStyle, IntegerValue(page.numberStyle));
  return headerFooter;
}

AutomationObject FormatNumberText(const AutomationObject& headerFooter, const params::PageRecord& page) {
  const auto range = headerFooter.Get<AutomationObject>(automation::disp::headerFooter::Range);
  const auto font = range.Get<AutomationObject>(automation::disp::range::Font);
  font.Put(automation::disp::font::Size, RealValue(page.numberFontSize));
  font.Put(automation::disp::font::Bold, IntegerValue(page.numberFontBold));
  font.Put(automation::disp::font::Name, Variant::Text(page.numberFontName));
  return range.Get<AutomationObject>(automation::disp::range::ParagraphFormat);
}

}  // namespace pagelayout
