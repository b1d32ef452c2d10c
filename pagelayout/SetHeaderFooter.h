#pragma once
// Headers and footers of the first section: both collections are wiped, the header and footer
// distances set, odd/even pages switched on or off and the page numbers put into the headers
// ("0" in numberPlacement) or the footers (anything else).

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/PageRecord.h"

namespace pagelayout {

// Step of the page setup between the paper size and the document grid. Failures are not caught.
void SetHeaderFooter(automation::HostKind host, automation::AutomationObject document, params::PageRecord page);

}  // namespace pagelayout
