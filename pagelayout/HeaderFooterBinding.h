#pragma once
// The three points in which the bindings' header/footer work differs, side by side.

#include <string_view>

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/PageRecord.h"

namespace pagelayout {

struct HeaderFooterBinding {
  // Header and footer distances: centimetres to points. Fallback asks the application, which is
  // fetched (Document.Application) before anything else; Primary computes and needs none.
  bool needsApplication;
  float (*distanceInPoints)(const automation::AutomationObject& application, std::u16string_view centimetres);
  // First-page argument of the page-number insertion when odd and even pages differ.
  automation::Variant (*oddEvenFirstPageFlag)(const params::PageRecord& page);
  // Primary: the different-first-page property is written after the odd/even numbers.
  bool writesDifferentFirstPage;
  // Fallback: with firstPageNumber "false" the first-page header/footer gets the Normal style.
  bool stylesUnnumberedFirstPage;
};

const HeaderFooterBinding& HeaderFooterBindingOf(automation::HostKind host);

}  // namespace pagelayout
