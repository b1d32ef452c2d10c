#pragma once
// Steps shared by the shared and the odd/even page numbering.

#include "automation/AutomationObject.h"
#include "params/PageRecord.h"

namespace pagelayout {

// Alignment argument of the page-number insertion: a reference to a VT_INT variant.
automation::Variant NumberAlignmentArgument(const params::PageRecord& page);

// Inserts page numbers into header/footer 1 of `numbers` (restarting at the section, with the
// record's starting number and style) and returns that header/footer.
automation::AutomationObject InsertPageNumbers(const automation::AutomationObject& numbers,
                                               automation::Variant alignment, automation::Variant firstPage,
                                               const params::PageRecord& page);

// Sets size, bold and name of the number text of `headerFooter`; returns its paragraph format.
automation::AutomationObject FormatNumberText(const automation::AutomationObject& headerFooter,
                                              const params::PageRecord& page);

}  // namespace pagelayout
