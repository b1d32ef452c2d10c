#pragma once
// Removes the styles and bookmarks that earlier runs left behind.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"

namespace engine {
using automation::AutomationObject;
using automation::HostKind;

// Deletes every style and every bookmark of `document` whose name begins with the name prefix,
// walking each collection from the last item to the first. Automation failures propagate.
void PurgePrefixedItems(HostKind, AutomationObject document);

}  // namespace engine
