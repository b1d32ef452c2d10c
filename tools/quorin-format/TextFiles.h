#pragma once
// Reading and writing whole files. A write goes to a temporary file beside the target that is then
// renamed over it, so a reader never sees a half-written file and a failure leaves none behind.

#include <string>

namespace tools {

// The bytes of `path`; throws BadInput "cannot read PATH: reason".
std::string ReadTextFile(const std::string& path);

// The bytes of `path`, which must be UTF-8 text; throws BadInput as ReadTextFile does, or
// "PATH is not UTF-8 text (line N, byte 0xXX); save it as UTF-8".
std::string ReadUtf8File(const std::string& path);

// Replaces `path` with `content`; throws BadInput "cannot write PATH: reason".
void WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace tools
