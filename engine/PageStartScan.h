#pragma once
// The page test shared by the blank-page note and the last-page tightening: does target B's text
// lie on a page that starts after the end of target A's text?

#include <cstdint>
#include <optional>
#include <string>

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "params/SegmentRecord.h"

namespace engine {
using automation::AutomationObject;
using automation::HostKind;

// Where the texts of targets A and B end: each bookmark's range end less its trailing marks.
struct TargetEnds {
  std::int32_t a = 0;
  std::int32_t b = 0;
};

// Switches the document's active window to print layout (view type 3) and turns the view's
// display option 0x11 off, so that the pages are laid out as printed.
void ShowPrintLayout(const AutomationObject& document);

// Resolves target A, then target B, against the document's bookmarks; none when either refers to
// nothing. Raises when a target's record has no bookmark.
std::optional<TargetEnds> FindTargetEnds(const AutomationObject& document, const params::SegmentTable& segments,
                                         const std::u16string& kindA, const std::u16string& positionA,
                                         const std::u16string& kindB, const std::u16string& positionB);

// Walks the pages from the last to the first, each page's start found with Selection.GoTo after
// the document's last character was selected, and answers true at the first page that starts
// after `ends.a` and whose span up to the next page's start (the content end for the last page)
// holds `ends.b`. A one-page document never qualifies. Automation failures propagate.
bool PageStartScan(HostKind, const AutomationObject& document, TargetEnds ends);

}  // namespace engine
