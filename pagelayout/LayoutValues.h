#pragma once
// Readings of page-record fields as the page setup receives them: a real narrowed to a 32-bit
// float, an integer by the lenient integer reading. Empty or non-numeric text reads as 0.

#include <string_view>

#include "automation/Variant.h"

namespace pagelayout {

// The field read as a real and rounded to float: "841.995021629334" gives 841.995f.
float ReadFloat(std::u16string_view text);

// A 32-bit float argument (VT_R4) of the field read as a real.
automation::Variant RealValue(std::u16string_view text);

// A 32-bit integer argument (VT_I4) of the field read as an integer: "2.9" gives 2, "true" 0.
automation::Variant IntegerValue(std::u16string_view text);

}  // namespace pagelayout
