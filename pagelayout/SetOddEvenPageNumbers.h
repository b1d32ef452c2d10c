#pragma once
// Page numbers when odd and even pages have different headers/footers.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/PageRecord.h"

namespace pagelayout {

// Inserts the numbers into header/footer 1 of `numbers` and formats the odd (1) and even (3)
// ones with their own alignment and indents; in the Fallback binding an unnumbered first page
// ("false") also gets the Normal style on header/footer 2.
void SetOddEvenPageNumbers(automation::HostKind host, automation::AutomationObject document,
                           automation::AutomationObject numbers, params::PageRecord page);

}  // namespace pagelayout
