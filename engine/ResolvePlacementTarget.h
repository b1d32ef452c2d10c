#pragma once
// Turns a placement reference (segment kind and position keyword) into its segment bookmark.

#include <cstddef>
#include <optional>
#include <string>

#include "automation/AutomationObject.h"
#include "params/SegmentRecord.h"

namespace engine {
using automation::AutomationObject;

// The position in the table's order (from 0) of the record that `kind`/`position` refer to, or
// none. Only the records' kind, variant and mark are read.
std::optional<std::size_t> PlacementTargetIndex(const params::SegmentTable& segments, const std::u16string& kind,
                                                const std::u16string& position);

// The bookmark of the record that `kind`/`position` refer to, or an empty object when none.
// Position keywords: "First", "Previous", "Next", "Last" (exact); any other refers to nothing.
// Raises when the record found has no bookmark (its target text was empty).
AutomationObject ResolvePlacementTarget(const AutomationObject& bookmarks, const params::SegmentTable& segments,
                                        const std::u16string& kind, const std::u16string& position);

}  // namespace engine
