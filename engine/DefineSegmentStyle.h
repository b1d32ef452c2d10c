#pragma once
// Creates one paragraph style of a segment kind and variant from its style record.

#include <cstdint>
#include <string>
#include <string_view>

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/StyleRecord.h"

namespace engine {
using automation::AutomationObject;
using automation::HostKind;

// What the application of a style needs besides the style itself.
struct SegmentSpacing {
  std::int32_t blankBefore = 0;  // empty paragraphs inserted before the segment
  std::int32_t blankAfter = 0;   // empty paragraphs inserted after it
  float blankFontSize = 0;       // points, font size of those empty paragraphs
  float fitWidth = 0;            // characters; 0 or less: no fitting
};

// Adds the paragraph style `styleName` to `document` and writes every font and paragraph value of
// `record` into it, the line units of `variant` included; returns the spacing of that variant
// (zeros for a variant other than "0", "1", "2"). Automation failures propagate, except those
// of the guarded font group of the Fallback binding.
SegmentSpacing DefineSegmentStyle(HostKind, AutomationObject document, params::StyleRecord record,
                                  std::u16string styleName, std::u16string variant);

}  // namespace engine
