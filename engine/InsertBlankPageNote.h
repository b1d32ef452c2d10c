#pragma once
// Writes the note of a page left without body text before the closing block.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/PlacementSettings.h"
#include "params/SegmentRecord.h"

namespace engine {
using automation::AutomationObject;
using automation::HostKind;

// Always switches the active window to print layout first. Then, when the note is on and both
// targets resolve, and target B's text lies on a page that starts after the end of target A's
// text, writes the note text as a paragraph of its own at the end of target B's text, 16 points,
// left-aligned. Automation failures propagate.
void InsertBlankPageNote(HostKind, AutomationObject document, const params::SegmentTable& segments,
                         const params::BlankPageNote& note);

}  // namespace engine
