#pragma once
// styleinfo: style records joined by "▲", each "kinds▼font list▼paragraph list▼spacing list▼";
// kinds joined by "|" share the record's values.

#include <string_view>

#include "params/StyleRecord.h"

namespace params {

// Replaces `table` with the records of `styleinfo`, one per kind named; a later record for a
// kind replaces an earlier one. A record with fewer than four fields, or a font list under 23,
// paragraph list under 26 or spacing list under 9 values throws InvalidArgument; the table then
// holds the kinds stored before that record.
void ParseStyleList(std::u16string_view styleinfo, StyleTable& table);

}  // namespace params
