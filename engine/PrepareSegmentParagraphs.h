#pragma once
// Matches the segment list to the paragraphs: removes, resets, rewrites and bookmarks them.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/SegmentRecord.h"

namespace engine {
using automation::AutomationObject;
using automation::HostKind;

// Record k belongs to paragraph k + 1; walks from the last record to the first. Unless the mark is
// "t" or "p": an empty target text deletes the paragraph, otherwise its format is reset and its
// text replaced when it differs. Every record with a target text gets its bookmark over the
// paragraph. Automation failures propagate; changes already made stay.
void PrepareSegmentParagraphs(HostKind, AutomationObject document, const params::SegmentTable& segments);

}  // namespace engine
