#pragma once
// Wipes every header/footer of one collection: text removed, leftovers deleted, borders off
// where the binding does so, style "正文". A selection outside the main text gets its formatting
// cleared; only that call's failure is ignored.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"

namespace pagelayout {

// `collection` is a Section.Headers or Section.Footers collection; only the headers/footers its
// Count reports are touched.
void ClearHeaderFooter(automation::HostKind host, automation::AutomationObject document,
                       automation::AutomationObject collection);

}  // namespace pagelayout
