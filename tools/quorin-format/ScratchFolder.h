#pragma once
// A temporary folder of the tool's own, for files that must not outlive one step.

#include <filesystem>

namespace tools {

// A new folder under the system's temporary folder, removed with its content at scope exit.
// Throws BadInput naming the temporary folder when none can be made.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tools
