#pragma once
// Page geometry of a formatting run: margins, gutter, paper size, then the headers, footers and
// page numbers, then (when the page record asks for it) the document grid, and finally the undo
// list is emptied. Values come from the record only; nothing is read back from the document.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/PageRecord.h"

namespace pagelayout {

// Writes the page setup of `document` from `page`. An automation failure stops the operation at
// the failing call: what was written before stays written, nothing after it is made.
void SetPageLayout(automation::HostKind host, automation::AutomationObject document, const params::PageRecord& page);

}  // namespace pagelayout
