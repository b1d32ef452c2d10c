#include "pagelayout/PageNumberSteps.h"

#include "pagelayout/LayoutDispIds.h"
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
  namespace pn = dispid::pageNumbers;
  auto headerFooter = numbers.Call<AutomationObject>(dispid::headersFooters::Item,
                                                     {Variant::I4(dispid::headersFooters::Primary)});
  const auto pageNumbers = headerFooter.Get<AutomationObject>(dispid::headerFooter::PageNumbers);
  pageNumbers.Call(pn::Add, {std::move(alignment), std::move(firstPage)});
  pageNumbers.Put(pn::RestartNumberingAtSection, Variant::Bool(true));
  pageNumbers.Put(pn::StartingNumber, IntegerValue(page.startingNumber));
  pageNumbers.Put(pn::NumberStyle, IntegerValue(page.numberStyle));
  return headerFooter;
}

AutomationObject FormatNumberText(const AutomationObject& headerFooter, const params::PageRecord& page) {
  const auto range = headerFooter.Get<AutomationObject>(dispid::headerFooter::Range);
  const auto font = range.Get<AutomationObject>(dispid::range::Font);
  font.Put(dispid::font::Size, RealValue(page.numberFontSize));
  font.Put(dispid::font::Bold, IntegerValue(page.numberFontBold));
  font.Put(dispid::font::Name, Variant::Text(page.numberFontName));
  return range.Get<AutomationObject>(dispid::range::ParagraphFormat);
}

}  // namespace pagelayout
