#pragma once
// The folder a preview is written into: a new folder of its own beside DIR, put in DIR's place as
// a whole once every file is in it.

#include <filesystem>
#include <string>

namespace tools {

// The preview written complete into a new folder of its own beside DIR. Commit puts that folder
// in DIR's place as a whole, moving in what else DIR held and dropping the pictures of an earlier
// preview; a preview never committed takes its folder away.
class StagedPreview {
 public:
  // Makes the staging folder; throws BadInput "cannot write the preview to DIR: reason".
  explicit StagedPreview(std::string directory);
  ~StagedPreview();
  StagedPreview(StagedPreview&& other) noexcept;
  StagedPreview& operator=(StagedPreview&& other) noexcept;
  StagedPreview(const StagedPreview&) = delete;
  StagedPreview& operator=(const StagedPreview&) = delete;

  // Where the files go until Commit.
  const std::filesystem::path& Staging() const { return staging_; }

  // Throws BadInput "cannot write the preview to DIR: reason"; DIR is then as it was.
  void Commit();

  std::string directory;  // as given
  int pages = 0;

 private:
  std::filesystem::path folder_;   // DIR, absolute
  std::filesystem::path staging_;  // empty once committed or moved from
};

// Throws BadInput "cannot write the preview to FOLDER: reason".
[[noreturn]] void CannotWritePreview(const std::filesystem::path& folder, const std::string& reason);

}  // namespace tools
