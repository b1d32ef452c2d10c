#pragma once
// How many paragraph marks end a range's text.

#include <cstdint>
#include <string_view>

namespace engine {

// The "\r" at the end of `text`, counted from its last character back to the first other one.
// The first character never counts: "x\r\r\r" gives 3, "\r\r" gives 1, "\r" and "" give 0. A
// range's end minus this count lies just behind its last character that is not a paragraph mark.
std::int32_t CountTrailingBlankParagraphs(std::u16string_view text);

}  // namespace engine
