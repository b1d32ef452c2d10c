#pragma once
// A folder of the process's own under the temporary directory, removed with everything in it when
// the holder goes. The service keeps uploads and conversions only there, under
// names of its own: nothing a request says becomes a path.

#include <filesystem>

namespace tools {

class PrivateFolder {
 public:
  PrivateFolder();  // throws std::runtime_error when no folder can be made
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tools
