#include "tools/quorin-format/InputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "input.directory";
  if (S_ISFIFO(mode)) return "input.fifo";
  if (S_ISCHR(mode)) return "input.device";
  if (S_ISBLK(mode)) return "input.block-device";
  if (S_ISSOCK(mode)) return "input.socket";
  return "input.not-a-file";
}

}  // namespace

void RequireRegularFile(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    const int error = errno;
    if (error == ENOENT) throw BadInput(messages::Say("input.missing", path));
    throw BadInput(messages::Say("input.unreadable", path, std::strerror(error)));
  }
  if (!S_ISREG(status.st_mode)) throw BadInput(messages::Say(KindOf(status.st_mode), path));
}

}  // namespace tools
