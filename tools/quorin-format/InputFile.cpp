#include "tools/quorin-format/InputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory";
  if (S_ISFIFO(mode)) return "it is a FIFO (named pipe)";
  if (S_ISCHR(mode)) return "it is a character device";
  if (S_ISBLK(mode)) return "it is a block device";
  if (S_ISSOCK(mode)) return "it is a socket";
  return "it is not a regular file";
}

}  // namespace

void RequireRegularFile(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    const int error = errno;
    throw BadInput("cannot read " + path + ": " + (error == ENOENT ? std::string("no such file") : std::strerror(error)));
  }
  if (!S_ISREG(status.st_mode)) throw BadInput("cannot read " + path + ": " + KindOf(status.st_mode));
}

}  // namespace tools
