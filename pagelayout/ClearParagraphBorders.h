#pragma once
// Switches off the top, left, bottom and right borders of one paragraph format.

#include "automation/AutomationObject.h"

namespace pagelayout {

void ClearParagraphBorders(automation::AutomationObject paragraphFormat);

}  // namespace pagelayout
