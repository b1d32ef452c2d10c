#pragma once
// A text file's bytes as UTF-8, in the encoding its bytes show or the one the user names: UTF-8
// (a byte order mark dropped), UTF-16 by its byte order mark (Notepad's "Unicode"), or GB18030
// (Notepad's "ANSI" on Chinese Windows) when the bytes are not UTF-8 but are GB18030 throughout.

#include <optional>
#include <string>

#include "tools/messages/Catalogue.h"

namespace tools {

enum class TextEncoding { Detected, Utf8, Utf16, Gb18030 };

// "utf-8", "utf-16", "gb18030" ("utf8", "utf16", "gbk" too, letter case ignored); none for
// another name.
std::optional<TextEncoding> TextEncodingNamed(const std::string& name);

struct DecodedText {
  std::string utf8;
  std::optional<messages::Said> note;  // for text read as GB18030 without being told: its first line, to check
};

// The text of `bytes`; `shown` names the file in messages. Detected: as the header says, noting
// GB18030. Utf8 and Gb18030 read the bytes as that (a UTF-8 byte order mark dropped); Utf16 by
// its mark, little-endian without one. Throws BadInput "SHOWN is not UTF-8 text (line N, byte
// 0xXX)…" or "SHOWN is not ENCODING text" when the bytes are not text of that encoding.
DecodedText DecodeText(std::string bytes, const std::string& shown, TextEncoding encoding);

}  // namespace tools
