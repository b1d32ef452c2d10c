#pragma once
// How many paragraph marks open a range's text.

#include <cstdint>
#include <string_view>

namespace engine {

// The "\r" from position 0 of `text` up to its first other character: "\r\rx" gives 2, "\r\r" 2,
// "x\r" and "" 0.
std::int32_t CountLeadingMarks(std::u16string_view text);

}  // namespace engine
