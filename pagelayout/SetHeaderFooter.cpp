#include "pagelayout/SetHeaderFooter.h"

#include "automation/WordDispIds.h"
#include "pagelayout/ClearHeaderFooter.h"
#include "pagelayout/HeaderFooterBinding.h"
#include "pagelayout/SetOddEvenPageNumbers.h"
#include "pagelayout/SetPageNumbers.h"

namespace pagelayout {

using automation::AutomationObject;
using automation::Variant;

namespace {

namespace ps = automation::disp::pageSetup;

struct Collections {
  AutomationObject numbers;  // receives the page numbers
  AutomationObject other;    // only wiped
};

// Only the first section is handled; later sections keep their headers and footers.
Collections ChooseCollections(const AutomationObject& document, const params::PageRecord& page) {
  const auto sections = document.Get<AutomationObject>(automation::disp::document::Sections);
  const auto first = sections.Call<AutomationObject>(automation::disp::sections::Item, {Variant::I4(1)});
  if (page.numberPlacement == u"0") {
    auto headers = first.Get<AutomationObject>(automation::disp::section::Headers);
    return {std::move(headers), first.Get<AutomationObject>(automation::disp::section::Footers)};
  }
  auto footers = first.Get<AutomationObject>(automation::disp::section::Footers);
  return {std::move(footers), first.Get<AutomationObject>(automation::disp::section::Headers)};
}

}  // namespace

void SetHeaderFooter(automation::HostKind host, AutomationObject document, params::PageRecord page) {
  const auto& binding = HeaderFooterBindingOf(host);
  AutomationObject application;
  if (binding.needsApplication) application = document.Get<AutomationObject>(automation::disp::document::Application);

  const auto collections = ChooseCollections(document, page);
  ClearHeaderFooter(host, document, collections.numbers);
  ClearHeaderFooter(host, document, collections.other);

  const auto pageSetup = document.Get<AutomationObject>(automation::disp::document::PageSetup);
  pageSetup.Put(ps::HeaderDistance, Variant::Float(binding.distanceInPoints(application, page.headerDistance)));
  pageSetup.Put(ps::FooterDistance, Variant::Float(binding.distanceInPoints(application, page.footerDistance)));

  if (page.oddEvenPages != u"-1") {
    pageSetup.Put(ps::OddAndEvenPagesHeaderFooter, Variant::I4(0));
    SetPageNumbers(host, document, collections.numbers, page);
    return;
  }
  pageSetup.Put(ps::OddAndEvenPagesHeaderFooter, Variant::I4(-1));
  if (!binding.writesDifferentFirstPage) {
    SetOddEvenPageNumbers(host, document, collections.numbers, page);
    return;
  }
  // The first page has its own header/footer unless it is numbered like the others.
  const auto again = document.Get<AutomationObject>(automation::disp::document::PageSetup);
  SetOddEvenPageNumbers(host, document, collections.numbers, page);
  again.Put(ps::DifferentFirstPageHeaderFooter, Variant::I4(page.firstPageNumber == u"true" ? 0 : -1));
}

}  // namespace pagelayout
