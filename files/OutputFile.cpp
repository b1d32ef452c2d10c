#include "files/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "files/FileError.h"

namespace files {
namespace {

std::filesystem::path PathOf(const std::string& utf8) { return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())); }

// Created only if no file or link of that name exists, and never through a link.
#ifdef _WIN32
int CreateExclusively(const std::string& path) {
  return _wopen(PathOf(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long WriteSome(int file, const char* bytes, std::size_t count) {
  return _write(file, bytes, static_cast<unsigned>(std::min<std::size_t>(count, 1u << 30)));
}
// Windows has no positioned write on a descriptor: the position moves there and back to the end.
long WriteSomeAt(int file, std::uint64_t offset, const char* bytes, std::size_t count) {
  if (_lseeki64(file, static_cast<__int64>(offset), SEEK_SET) < 0) return -1;
  const long written = WriteSome(file, bytes, count);
  const int failure = errno;
  if (_lseeki64(file, 0, SEEK_END) < 0) return -1;
  errno = failure;
  return written;
}
int CloseFile(int file) { return _close(file); }
#else
int CreateExclusively(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
long WriteSome(int file, const char* bytes, std::size_t count) {
  return static_cast<long>(::write(file, bytes, std::min<std::size_t>(count, 1u << 30)));
}
long WriteSomeAt(int file, std::uint64_t offset, const char* bytes, std::size_t count) {
  return static_cast<long>(::pwrite(file, bytes, std::min<std::size_t>(count, 1u << 30), static_cast<off_t>(offset)));
}
int CloseFile(int file) { return ::close(file); }
#endif

std::string RandomSuffix() {
  static thread_local std::mt19937_64 generator{std::random_device{}()};  // batch jobs stage files at once
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (int i = 0; i < 12; ++i) suffix += kLetters[generator() % (sizeof kLetters - 1)];
  return suffix;
}

void CheckFolder(const std::string& target) {
  const std::filesystem::path folder = PathOf(target).parent_path();
  if (folder.empty()) return;
  std::error_code error;
  const auto status = std::filesystem::status(folder, error);
  const std::string name = reinterpret_cast<const char*>(folder.u8string().c_str());
  if (status.type() == std::filesystem::file_type::not_found)
    throw FileError("cannot write " + target + ": the folder " + name + " does not exist", true);
  if (!error && status.type() != std::filesystem::file_type::directory)
    throw FileError("cannot write " + target + ": " + name + " is not a folder");
}

}  // namespace

OutputFile::OutputFile(std::string target) : target_(std::move(target)) {
  CheckFolder(target_);
  for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
    temporary_ = target_ + ".part-" + RandomSuffix();
    descriptor_ = CreateExclusively(temporary_);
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
  if (descriptor_ >= 0) CloseFile(descriptor_);
  std::error_code ignored;
  if (!committed_) std::filesystem::remove(PathOf(temporary_), ignored);  // ours: created exclusively above
}

void OutputFile::Fail(const std::string& reason) const { throw FileError("cannot write " + target_ + ": " + reason); }

void OutputFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const long written = WriteSome(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail(std::strerror(errno));
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void OutputFile::WriteAt(std::uint64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const long written = WriteSomeAt(descriptor_, offset, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail(std::strerror(errno));
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<std::uint64_t>(written);
  }
}

void OutputFile::Commit() {
  const int descriptor = std::exchange(descriptor_, -1);
  if (CloseFile(descriptor) != 0) Fail(std::strerror(errno));  // a full disk may show only here
  std::error_code error;
  std::filesystem::rename(PathOf(temporary_), PathOf(target_), error);
  if (error) Fail(error.message());
  committed_ = true;
}

void ReplaceFile(const std::string& target, std::string_view bytes) {
  OutputFile file(target);
  file.Write(bytes);
  file.Commit();
}

}  // namespace files
