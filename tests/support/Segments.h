#pragma once
// Segment records as the segment list parser builds them, for fixtures that write their tables
// directly.

#include <string>

#include "params/SegmentRecord.h"

namespace testsupport {

// The record of the segment at `position`: its current text `text`, its target text `target`,
// and its bookmark name built from them as the parser builds it.
params::SegmentRecord SegmentOf(int position, std::u16string kind, std::u16string text, std::u16string target,
                                std::u16string variant = u"1", std::u16string mark = {});

}  // namespace testsupport
