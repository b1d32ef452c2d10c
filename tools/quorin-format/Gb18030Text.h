#pragma once
// GB18030 (and so GBK, its subset): what Notepad on Chinese Windows saves as "ANSI" and what old
// case systems export. The system decodes it: glibc's iconv here; a Windows build gives this
// function over the system's code page 54936 (MultiByteToWideChar with MB_ERR_INVALID_CHARS).

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// The UTF-8 of `bytes` read as GB18030; none when a byte sequence is not GB18030 (a truncated or
// invalid one), so that a wrong guess is refused rather than read as noise.
std::optional<std::string> Utf8OfGb18030(std::string_view bytes);

}  // namespace tools
