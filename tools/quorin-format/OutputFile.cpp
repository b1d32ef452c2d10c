#include "tools/quorin-format/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

std::string RandomSuffix() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};  // batch jobs stage files at once
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (int i = 0; i < 12; ++i) suffix += kLetters[generator() % (sizeof kLetters - 1)];
  return suffix;
}

void CheckFolder(const std::string& target) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  if (folder.empty()) return;
  std::error_code error;
  const auto status = std::filesystem::status(folder, error);
  if (status.type() == std::filesystem::file_type::not_found)
    throw BadInput("cannot write " + target + ": the folder " + folder.string() + " does not exist");
  if (!error && status.type() != std::filesystem::file_type::directory)
    throw BadInput("cannot write " + target + ": " + folder.string() + " is not a folder");
}

}  // namespace

OutputFile::OutputFile(std::string target) : target_(std::move(target)) {
  CheckFolder(target_);
  // O_EXCL|O_NOFOLLOW: a name someone already holds, as a file or a link, is never opened.
  for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
    temporary_ = target_ + ".part-" + RandomSuffix();
    descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor_ < 0 && errno != EEXIST) Fail(std::strerror(errno));
  }
  if (descriptor_ < 0) Fail("no free temporary name beside it");
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      committed_(std::exchange(other.committed_, true)) {}

OutputFile::~OutputFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!committed_) ::unlink(temporary_.c_str());  // ours: created exclusively above
}

void OutputFile::Fail(const std::string& reason) const { throw BadInput("cannot write " + target_ + ": " + reason); }

void OutputFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail(std::strerror(errno));
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void OutputFile::Commit() {
  const int descriptor = std::exchange(descriptor_, -1);
  if (::close(descriptor) != 0) Fail(std::strerror(errno));  // a full disk may show only here
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(std::strerror(errno));
  committed_ = true;
}

}  // namespace tools
