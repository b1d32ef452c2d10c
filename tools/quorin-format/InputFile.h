#pragma once
// What the tool reads must be a regular file: a device, a pipe or a folder would be read without
// end, block the tool, or be reported as missing.

#include <string>

namespace tools {

// Throws BadInput "cannot read PATH: REASON" unless `path` names a regular file (a link to one
// counts), REASON naming what it is instead ("no such file", "it is a directory", "it is a FIFO
// (named pipe)", "it is a character device", ...).
void RequireRegularFile(const std::string& path);

}  // namespace tools
