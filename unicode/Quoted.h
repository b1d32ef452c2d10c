#pragma once
// Outside text named in a failure message, bounded: a message names a text, it does not echo a
// megabyte of hostile input back to the host or the terminal.

#include <string>
#include <string_view>

namespace unicode {

// `text` as UTF-8; a text of more than 40 UTF-16 units shows its first 40 (a surrogate pair kept
// whole) and "…". The UTF-8 form shows malformed bytes as U+FFFD.
std::string Shortened(std::u16string_view text);
std::string Shortened(std::string_view utf8);

// The same in double quotes.
std::string Quoted(std::u16string_view text);
std::string Quoted(std::string_view utf8);

}  // namespace unicode
