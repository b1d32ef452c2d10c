#pragma once
// Reading and writing the tool's files, through files/ (the one text reader, the one safe writer):
// a write goes to a temporary file beside the target that is then renamed over it, so a reader
// never sees a half-written file and a failure leaves none behind. files::FileError is bad input.

#include <string>
#include <string_view>

#include "files/OutputFile.h"

namespace tools {

using files::OutputFile;

// The bytes of `path`; throws BadInput "cannot read PATH: reason".
std::string ReadTextFile(const std::string& path);

// The UTF-8 text of `path` (files/TextFile.h: UTF-8, or UTF-16 with its byte order mark); throws
// BadInput as ReadTextFile does, or "PATH is not UTF-8 text (line N, byte 0xXX); save it as UTF-8".
std::string ReadUtf8File(const std::string& path);

// `content` written to a temporary file beside `path`, not yet in its place (files/OutputFile.h);
// throws files::FileError.
OutputFile StageFile(const std::string& path, std::string_view content);

// Replaces `path` with `content`; throws files::FileError "cannot write PATH: reason", naming a
// missing folder.
void WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace tools
