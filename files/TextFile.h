#pragma once
// The one reader of text files: a document of one paragraph a line, a parameter string, a segment
// list. Text comes as UTF-8 (a byte order mark dropped) or as UTF-16 with its byte order mark
// (Windows' "Unicode" text, as Notepad and scripts write it), and is handed on as UTF-8.

#include <string>

namespace files {

// The bytes of the file at `path` (a UTF-8 path); throws FileError "cannot read PATH: reason",
// marked missing when there is no such file.
std::string ReadFileBytes(const std::string& path);

// The UTF-8 text of a file's `bytes`; throws FileError "PATH is not UTF-8 text (line N, byte 0xXX);
// save it as UTF-8" for bytes that are neither UTF-8 nor UTF-16 with a byte order mark (`path` only
// names the file in the message).
std::string TextOfBytes(std::string bytes, const std::string& path);

// TextOfBytes of ReadFileBytes.
std::string ReadTextFile(const std::string& path);

}  // namespace files
