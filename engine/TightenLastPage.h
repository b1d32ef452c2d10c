#pragma once
// Pulls a closing block that would stand alone on its page back: fewer empty paragraphs before the
// date, narrower margins, tighter line spacing, each step by step toward its lower bound.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/PlacementSettings.h"
#include "params/SegmentRecord.h"

namespace engine {
using automation::AutomationObject;
using automation::HostKind;

// While NeedsBlankPageNote holds: first removes surplus leading paragraph marks of every date
// segment (one per repetition, keeping the date text and its bookmark), then lowers the four
// margins, then the line spacing of the segments whose bookmark name contains field 4; each stage
// stops as soon as the test turns false. Primary binding only. A pair without its second value or
// a matching bookmark name of fewer than three parts raises params::InvalidArgument; automation
// failures propagate. Changes already written stay.
void TightenLastPage(HostKind, AutomationObject document, const params::SegmentTable& segments,
                     const params::FitSettings& settings);

}  // namespace engine
