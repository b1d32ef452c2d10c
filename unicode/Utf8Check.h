#pragma once
// Whether bytes are well-formed UTF-8, so that a file saved in another encoding (GB18030 is common
// for Chinese text) is refused by name instead of being formatted as replacement characters.

#include <cstddef>
#include <optional>
#include <string_view>

namespace unicode {

// The offset of the first byte that does not begin a well-formed UTF-8 sequence (overlong forms,
// surrogates and values above U+10FFFF are malformed), or nothing when all of `bytes` is UTF-8.
std::optional<std::size_t> FirstMalformedUtf8(std::string_view bytes);

}  // namespace unicode
