#pragma once
// Conversion between UTF-8 (files, the terminal, exception messages) and UTF-16 (every text of the
// core and of the automation boundary).

#include <string>
#include <string_view>

namespace unicode {

// UTF-8 to UTF-16. Malformed bytes become U+FFFD; never throws for bad input.
std::u16string FromUtf8(std::string_view text);

// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

// Whether `bytes` start with a UTF-16 byte order mark (FF FE little-endian, FE FF big-endian).
bool HasUtf16ByteOrderMark(std::string_view bytes);

// The UTF-8 of UTF-16 `bytes` that start with their byte order mark, in the order it gives; a
// last odd byte is dropped.
std::string Utf8OfMarkedUtf16(std::string_view bytes);

}  // namespace unicode
