#pragma once
// seginfo: one record per paragraph, "index▼current text▼kind▼target text▼variant▼mark",
// records joined by "▲".

#include <string_view>

#include "params/SegmentName.h"
#include "params/SegmentRecord.h"

namespace params {

// Replaces `table` with the records of `seginfo`, keyed by position, each with its computed
// bookmark name. A record with fewer than six fields throws InvalidArgument; the table then holds
// the records before it. Kinds, variants and marks are stored as received.
void ParseSegmentList(std::u16string_view seginfo, SegmentTable& table);

}  // namespace params
