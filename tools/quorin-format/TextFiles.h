#pragma once
// Reading and writing whole files. A write goes to a temporary file beside the target that is then
// renamed over it, so a reader never sees a half-written file and a failure leaves none behind.

#include <string>
#include <string_view>

#include "tools/quorin-format/OutputFile.h"

namespace tools {

// The bytes of `path`; throws BadInput "cannot read PATH: reason".
std::string ReadTextFile(const std::string& path);

// The bytes of `path`, which must be UTF-8 text; throws BadInput as ReadTextFile does, or
// "PATH is not UTF-8 text (line N, byte 0xXX); save it as UTF-8".
std::string ReadUtf8File(const std::string& path);

// `content` written to a temporary file beside `path`, not yet in its place (OutputFile.h).
OutputFile StageFile(const std::string& path, std::string_view content);

// Replaces `path` with `content`; throws BadInput "cannot write PATH: reason", naming a missing
// folder.
void WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace tools
