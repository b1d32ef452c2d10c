#pragma once
// Segment records as the segment list parser builds them, for fixtures that write their tables
// directly.

#include <string_view>

#include "params/SegmentRecord.h"

namespace testsupport {

// Adds to `table` the record of the segment at `position`: its current text `text`, its target
// text `target`, and its bookmark name built from them as the parser builds it.
void AddSegment(params::SegmentTable& table, int position, std::u16string_view kind, std::u16string_view text,
                std::u16string_view target, std::u16string_view variant = u"1", std::u16string_view mark = {});

}  // namespace testsupport
