#pragma once
// The page test of the last-page tightening: would the blank-page note be written?

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/PlacementSettings.h"
#include "params/SegmentRecord.h"

namespace engine {
using automation::AutomationObject;
using automation::HostKind;

// Switches to print layout, then answers whether target B of `settings` (fields 9 and 10) lies on
// a page that starts after the end of target A (fields 7 and 8). False, without failing, when
// field 7 is empty or a target refers to nothing. Writes nothing but the selection of the
// document's last character; automation failures propagate.
bool NeedsBlankPageNote(HostKind, const AutomationObject& document, const params::SegmentTable& segments,
                        const params::FitSettings& settings);

}  // namespace engine
