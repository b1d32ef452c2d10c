#pragma once
// pageinfo: two value lists joined by "▼": part A (margins, gutter, paper: 8 values) and part B
// (headers, footers, page numbers: 17 values, then an optional grid block of 7 and two distances).

#include <string_view>

#include "params/PageRecord.h"

namespace params {

// Overwrites the fields of `record` that `pageinfo` gives. Anything but exactly two parts changes
// nothing and reports nothing. A grid block not announced by exactly "1" resets fields 25..31;
// without a non-empty position 24 the distances keep their values. A missing required value
// throws InvalidArgument; fields copied before it keep their new values.
void ParsePageParameters(std::u16string_view pageinfo, PageRecord& record);

}  // namespace params
