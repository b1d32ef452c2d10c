#pragma once
// Page numbers when odd and even pages share their header/footer.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/PageRecord.h"

namespace pagelayout {

// Inserts the numbers into header/footer 1 of `numbers` (a Headers or Footers collection) and
// formats that header/footer: font, character-unit indents, no borders.
void SetPageNumbers(automation::HostKind host, automation::AutomationObject document,
                    automation::AutomationObject numbers, params::PageRecord page);

}  // namespace pagelayout
