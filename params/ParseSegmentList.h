#pragma once
// seginfo: one record per paragraph, "index▼current text▼kind▼target text▼variant▼mark",
// records joined by "▲".

#include <memory>
#include <string>
#include <string_view>

#include "params/SegmentName.h"
#include "params/SegmentRecord.h"

namespace params {

// Replaces `table` with the records of `seginfo`, keyed by position, each with its computed
// bookmark name; the table keeps `seginfo` and views its fields. A record with fewer than six
// fields throws InvalidArgument; the table then holds the records before it. Kinds, variants and
// marks are stored as received.
void ParseSegmentList(std::shared_ptr<const std::u16string> seginfo, SegmentTable& table);
// The same for a list the table copies first.
void ParseSegmentList(std::u16string_view seginfo, SegmentTable& table);

}  // namespace params
