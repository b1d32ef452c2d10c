#include "tools/quorin-format/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "tools/quorin-format/ToolError.h"

namespace tools {

ScratchFolder::ScratchFolder() {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::string pattern = (base / "quorin-format-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw BadInput(messages::Say("output.scratch", base.string(), std::strerror(errno)));
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tools
