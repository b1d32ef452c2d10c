#pragma once
// Turns a placement reference (segment kind and position keyword) into its segment bookmark.

#include <string>

#include "automation/AutomationObject.h"
#include "params/SegmentRecord.h"

namespace engine {
using automation::AutomationObject;

// The record of `segments` that `kind`/`position` refer to, or null when none. Only the records'
// kind, variant and mark are read.
const params::SegmentRecord* PlacementTargetRecord(const params::SegmentTable& segments, const std::u16string& kind,
                                                   const std::u16string& position);

// The bookmark of the record that `kind`/`position` refer to, or an empty object when none.
// Position keywords: "First", "Previous", "Next", "Last" (exact); any other refers to nothing.
// Raises when the record found has no bookmark (its target text was empty).
AutomationObject ResolvePlacementTarget(const AutomationObject& bookmarks, const params::SegmentTable& segments,
                                        const std::u16string& kind, const std::u16string& position);

}  // namespace engine
