#include "tools/quorin-format/PreviewFolder.h"

#include <unistd.h>

#include <regex>
#include <system_error>
#include <utility>
#include <vector>

#include "tools/quorin-format/SharedWork.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {

namespace fs = std::filesystem;

void CannotWritePreview(const fs::path& folder, const std::string& reason) {
  throw BadInput(messages::Say("output.preview", folder.string(), reason));
}

namespace {

constexpr unsigned kRemovingThreads = 4;

bool IsPreviewFile(const fs::path& file) {
  static const std::regex kPageFile(R"(page-\d+\.svg)");
  const std::string name = file.filename().string();
  return name == "index.html" || std::regex_match(name, kPageFile);
}

// Removes a folder of an earlier preview, whose thousands of files are unlinked on a few threads;
// what cannot be removed stays.
void RemoveFolder(const fs::path& folder) noexcept {
  std::error_code ignored;
  try {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
      if (entry.is_regular_file(ignored)) files.push_back(entry.path());
    SharedWork removing(files.size(), kRemovingThreads, [&](std::size_t i) {
      std::error_code error;
      fs::remove(files[i], error);
    });
    removing.Wait();
  } catch (...) {
    // remove_all below does the rest
  }
  fs::remove_all(folder, ignored);
}

// A folder beside the preview's that is removed again unless kept.
class SiblingFolder {
 public:
  SiblingFolder(const fs::path& beside, const std::string& suffix)
      : path_(beside.string() + suffix + std::to_string(::getpid())) {}
  ~SiblingFolder() {
    if (!kept_) RemoveFolder(path_);
  }
  SiblingFolder(const SiblingFolder&) = delete;
  SiblingFolder& operator=(const SiblingFolder&) = delete;
  const fs::path& Path() const { return path_; }
  void Keep() { kept_ = true; }

 private:
  fs::path path_;
  bool kept_ = false;
};

// The folder as the preview will stand: `directory` absolute, without a trailing separator.
fs::path FinalFolder(const std::string& directory) {
  fs::path folder = fs::absolute(directory).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  std::error_code error;
  if (folder == folder.root_path()) CannotWritePreview(directory, messages::Text(messages::Say("preview.not-own-folder")));
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) CannotWritePreview(directory, messages::Text(messages::Say("preview.not-a-directory")));
  fs::create_directories(folder.parent_path(), error);
  if (error) CannotWritePreview(directory, error.message());
  return folder;
}

// Puts the complete preview in `staging` in the place of `folder`, so that nobody sees a preview
// half old and half new. What else `folder` held moves into the new one afterwards; pictures of
// an earlier, longer preview go. A file that cannot be moved stays in the old folder, which is
// then kept and named.
void ReplaceFolder(const fs::path& folder, const fs::path& staging) {
  std::error_code error;
  if (!fs::exists(folder, error)) {
    fs::rename(staging, folder, error);
    if (error) CannotWritePreview(folder, error.message());
    return;
  }
  SiblingFolder old(folder, ".old-");
  fs::rename(folder, old.Path(), error);
  if (error) CannotWritePreview(folder, error.message());
  fs::rename(staging, folder, error);
  if (error) {
    std::error_code ignored;
    fs::rename(old.Path(), folder, ignored);
    old.Keep();
    CannotWritePreview(folder, error.message());
  }
  for (const auto& entry : fs::directory_iterator(old.Path())) {
    if (IsPreviewFile(entry.path())) continue;
    fs::rename(entry.path(), folder / entry.path().filename(), error);
    if (error) {
      old.Keep();
      CannotWritePreview(folder, messages::Text(messages::Say("preview.cannot-move-back", entry.path().filename().string(),
                                                              old.Path().string(), error.message())));
    }
  }
}

}  // namespace

StagedPreview::StagedPreview(std::string directory) : directory(std::move(directory)), folder_(FinalFolder(this->directory)) {
  fs::path staging = folder_.string() + ".part-" + std::to_string(::getpid());
  std::error_code error;
  // A new folder of our own: failing when the name is taken, so nobody's folder is written into.
  if (!fs::create_directory(staging, error))
    CannotWritePreview(this->directory, error ? error.message() : messages::Text(messages::Say("preview.staging-in-the-way")));
  staging_ = std::move(staging);
}

StagedPreview::~StagedPreview() {
  if (!staging_.empty()) RemoveFolder(staging_);
}

StagedPreview::StagedPreview(StagedPreview&& other) noexcept
    : directory(std::move(other.directory)), pages(other.pages), folder_(std::move(other.folder_)),
      staging_(std::exchange(other.staging_, {})) {}

StagedPreview& StagedPreview::operator=(StagedPreview&& other) noexcept {
  if (this != &other) {
    if (!staging_.empty()) RemoveFolder(staging_);
    directory = std::move(other.directory);
    pages = other.pages;
    folder_ = std::move(other.folder_);
    staging_ = std::exchange(other.staging_, {});
  }
  return *this;
}

void StagedPreview::Commit() {
  const fs::path staging = std::exchange(staging_, {});
  try {
    ReplaceFolder(folder_, staging);
  } catch (...) {
    RemoveFolder(staging);  // gone when the rename happened; the new preview when not
    throw;
  }
}

}  // namespace tools
