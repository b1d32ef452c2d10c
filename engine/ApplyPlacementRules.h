#pragma once
// Page breaks before and keep-together runs named by the placement rules.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/PlacementSettings.h"
#include "params/SegmentRecord.h"

namespace engine {
using automation::AutomationObject;
using automation::HostKind;

// Sets page-break-before on the paragraph of every page-break rule, then keep-with-next over the
// range of every keep-together rule whose two ends resolve in order. Unresolved rules are
// skipped; automation failures propagate and leave the rules applied so far in place.
void ApplyPlacementRules(HostKind, AutomationObject document, const params::SegmentTable& segments,
                         const params::PlacementSettings& settings);

}  // namespace engine
