#pragma once
// Clears the old character and paragraph formatting of the paragraphs that no mark exempts.

#include "control/FormattingRun.h"
#include "params/SegmentRecord.h"

namespace control {

// Exempting marks: "t", "p" and "s" in the Primary binding, "t" and "p" in the Fallback one.
// Without an exempted record the whole content is cleared in one call; otherwise every record's
// paragraph is fetched from the last to the first and each unexempted one is selected and cleared.
// A failing ClearFormatting is skipped in the Primary binding and raised in the Fallback one;
// every other failure is raised.
void ClearSegmentFormatting(const FormattingRun& run, const params::SegmentTable& segments);

}  // namespace control
