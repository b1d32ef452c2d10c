#pragma once
// Gives every bookmarked segment the style of its kind and variant.

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/StyleRecord.h"

namespace engine {
using automation::AutomationObject;
using automation::HostKind;

// Walks the document's bookmarks; each segment bookmark that is unmarked, not empty and of a
// kind in `styles` gets its style (created once per name and call), keeps its page break and
// keep-with-next, gets its empty paragraphs before and after and (Primary) its fitted width.
// Automation failures propagate; styles created and text inserted before them remain.
void ApplySegmentStyles(HostKind, AutomationObject document, const params::StyleTable& styles);

}  // namespace engine
