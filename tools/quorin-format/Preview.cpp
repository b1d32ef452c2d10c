#include "tools/quorin-format/Preview.h"

#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>
#include <utility>

#include "tools/quorin-format/PreviewSvg.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

std::string PageFileName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "page-%03d.svg", number);
  return name;
}

std::string IndexHtml(const std::vector<docmodel::PageSnapshot>& pages) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n<title>quorin-format preview</title>\n"
      "<style>\n"
      "body { background: #e8e8e8; margin: 16px; font-family: sans-serif; }\n"
      ".pages { display: flex; flex-wrap: wrap; gap: 16px; align-items: flex-start; }\n"
      "figure { margin: 0; background: white; box-shadow: 0 1px 4px rgba(0,0,0,.3); }\n"
      "figcaption { text-align: center; font-size: 12px; color: #555; padding: 4px; }\n"
      "</style>\n</head>\n<body>\n<p>" +
      std::to_string(pages.size()) + " pages</p>\n<div class=\"pages\">\n";
  for (const auto& page : pages) {
    const std::string number = std::to_string(page.number);
    html += "<figure><img src=\"" + PageFileName(page.number) + "\" alt=\"page " + number +
            "\"><figcaption>page " + number + "</figcaption></figure>\n";
  }
  return html + "</div>\n</body>\n</html>\n";
}

namespace fs = std::filesystem;

constexpr unsigned kPageWriterThreads = 3;

bool IsPreviewFile(const fs::path& file) {
  static const std::regex kPageFile(R"(page-\d+\.svg)");
  const std::string name = file.filename().string();
  return name == "index.html" || std::regex_match(name, kPageFile);
}

[[noreturn]] void CannotWrite(const fs::path& folder, const std::string& reason) {
  throw BadInput("cannot write the preview to " + folder.string() + ": " + reason);
}

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) CannotWrite(path.parent_path(), "cannot write " + path.filename().string() + ": " + std::strerror(errno));
}

// Pages are written by a few threads while the next ones are drawn: a long document's preview is
// thousands of files, and creating and filling them costs more than drawing them. At most a few
// pages wait, so memory does not grow with the document.
class PageWriters {
 public:
  explicit PageWriters(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~PageWriters() { Join(); }
  PageWriters(const PageWriters&) = delete;
  PageWriters& operator=(const PageWriters&) = delete;

  // Raises the first failure of a page written before.
  void Write(fs::path path, std::string content) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return waiting_.size() < kMostWaiting || failure_; });
    if (failure_) std::rethrow_exception(failure_);
    waiting_.emplace_back(std::move(path), std::move(content));
    ready_.notify_one();
  }

  // Waits for every page; raises the first failure.
  void Finish() {
    Join();
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  static constexpr std::size_t kMostWaiting = 16;

  void Work() {
    for (;;) {
      std::pair<fs::path, std::string> page;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !waiting_.empty() || closed_; });
        if (waiting_.empty()) return;
        page = std::move(waiting_.front());
        waiting_.pop_front();
        room_.notify_one();
      }
      try {
        WriteFile(page.first, page.second);
      } catch (...) {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
        room_.notify_all();
      }
    }
  }

  void Join() {
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
    }
    ready_.notify_all();
    for (auto& thread : threads_)
      if (thread.joinable()) thread.join();
  }

  std::mutex mutex_;
  std::condition_variable ready_, room_;
  std::deque<std::pair<fs::path, std::string>> waiting_;
  bool closed_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

// A folder beside the preview's that is removed again unless kept.
class SiblingFolder {
 public:
  SiblingFolder(const fs::path& beside, const std::string& suffix)
      : path_(beside.string() + suffix + std::to_string(::getpid())) {}
  ~SiblingFolder() {
    std::error_code ignored;
    if (!kept_) fs::remove_all(path_, ignored);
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
  if (folder == folder.root_path()) CannotWrite(directory, "not a folder of its own");
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) CannotWrite(directory, "not a directory");
  fs::create_directories(folder.parent_path(), error);
  if (error) CannotWrite(directory, error.message());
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
    if (error) CannotWrite(folder, error.message());
    return;
  }
  SiblingFolder old(folder, ".old-");
  fs::rename(folder, old.Path(), error);
  if (error) CannotWrite(folder, error.message());
  fs::rename(staging, folder, error);
  if (error) {
    std::error_code ignored;
    fs::rename(old.Path(), folder, ignored);
    old.Keep();
    CannotWrite(folder, error.message());
  }
  for (const auto& entry : fs::directory_iterator(old.Path())) {
    if (IsPreviewFile(entry.path())) continue;
    fs::rename(entry.path(), folder / entry.path().filename(), error);
    if (error) {
      old.Keep();
      CannotWrite(folder, "cannot move " + entry.path().filename().string() + " back from " + old.Path().string() +
                              ": " + error.message());
    }
  }
}

}  // namespace

StagedPreview::StagedPreview(std::string directory, std::filesystem::path folder, std::filesystem::path staging,
                             int pages)
    : directory(std::move(directory)), pages(pages), folder_(std::move(folder)), staging_(std::move(staging)) {}

StagedPreview::~StagedPreview() {
  std::error_code ignored;
  if (!staging_.empty()) fs::remove_all(staging_, ignored);
}

StagedPreview::StagedPreview(StagedPreview&& other) noexcept
    : directory(std::move(other.directory)), pages(other.pages), folder_(std::move(other.folder_)),
      staging_(std::exchange(other.staging_, {})) {}

StagedPreview& StagedPreview::operator=(StagedPreview&& other) noexcept {
  if (this != &other) {
    std::error_code ignored;
    if (!staging_.empty()) fs::remove_all(staging_, ignored);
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
    std::error_code ignored;
    fs::remove_all(staging, ignored);  // gone when the rename happened; the new preview when not
    throw;
  }
}

StagedPreview StagePreview(const std::string& directory, const docmodel::DocumentView& view,
                           const std::u16string& noteText) {
  fs::path folder = FinalFolder(directory);
  fs::path staging = folder.string() + ".part-" + std::to_string(::getpid());
  std::error_code error;
  // A new folder of our own: failing when the name is taken, so nobody's folder is written into.
  if (!fs::create_directory(staging, error)) CannotWrite(directory, error ? error.message() : "a staging folder is in the way");
  const std::vector<docmodel::PageSnapshot> pages = view.Pages();
  StagedPreview staged(directory, std::move(folder), staging, static_cast<int>(pages.size()));
  PreviewDocument document(view, noteText);
  PageWriters writers(kPageWriterThreads);
  for (const auto& page : pages) writers.Write(staging / PageFileName(page.number), RenderPageSvg(page, document));
  writers.Write(staging / "index.html", IndexHtml(pages));
  writers.Finish();
  return staged;
}

int WritePreview(const std::string& directory, const docmodel::DocumentView& view, const std::u16string& noteText) {
  StagedPreview staged = StagePreview(directory, view, noteText);
  staged.Commit();
  return staged.pages;
}

}  // namespace tools
