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
#include "files/TextFile.h"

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

#ifndef _WIN32
// Whether a link, or a link it leads to, stands in /dev or /proc or points there (/dev/stdout,
// /proc/self/fd/1): such a link stands for a stream or a device, whatever it reaches.
bool LeadsThroughDevices(std::filesystem::path link) {
  const auto special = [](const std::filesystem::path& path) {
    const std::string text = path.lexically_normal().string();
    return text.starts_with("/dev/") || text.starts_with("/proc/");
  };
  std::error_code error;
  for (int hop = 0; hop < 40; ++hop) {
    if (!std::filesystem::is_symlink(link, error)) return false;
    link = std::filesystem::absolute(link, error);
    if (special(link)) return true;
    std::filesystem::path next = std::filesystem::read_symlink(link, error);
    if (error) return false;
    link = next.is_absolute() ? next : link.parent_path() / next;
    if (special(link)) return true;
  }
  return false;
}
#endif

// Whether `target` is written into where it stands instead of replaced: renaming over a device,
// a FIFO or a socket, or over a link that stands for one (/dev/stdout), would put a regular file
// in its place. A folder is refused.
bool WrittenThrough(const std::string& target) {
#ifdef _WIN32
  (void)target;
  return false;
#else
  struct stat reached;
  if (::stat(target.c_str(), &reached) != 0) return false;  // a new file (or a dangling link)
  if (S_ISDIR(reached.st_mode)) throw FileError("cannot write " + target + ": it is a folder");
  return !S_ISREG(reached.st_mode) || LeadsThroughDevices(PathOf(target));
#endif
}

// All of `bytes`, from the file's position on; throws std::system_error with the cause.
void WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const long written = WriteSome(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::system_error(errno, std::generic_category());
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Writes the staged bytes into `target` as it stands (a regular file reached through /proc is
// truncated first; a device or FIFO just takes them). Only targets WrittenThrough names come here.
void CopyInto(const std::string& temporary, const std::string& target) {
  const std::string bytes = ReadFileBytes(temporary);
#ifndef _WIN32
  struct stat reached;
  const bool regular = ::stat(target.c_str(), &reached) == 0 && S_ISREG(reached.st_mode);
  const int into = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | (regular ? O_TRUNC : 0));
  if (into < 0) throw std::system_error(errno, std::generic_category());
  try {
    WriteAll(into, bytes);
  } catch (...) {
    ::close(into);
    throw;
  }
  if (::close(into) != 0) throw std::system_error(errno, std::generic_category());
#else
  (void)target;
#endif
}

}  // namespace

OutputFile::OutputFile(std::string target) : target_(std::move(target)) {
  CheckFolder(target_);
  writtenThrough_ = WrittenThrough(target_);
  // A target written through is staged in the temporary folder: beside /dev/stdout no file may go.
  const std::string stem = writtenThrough_ ? (std::filesystem::temp_directory_path() / "quorin-output").string() : target_;
  for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
    temporary_ = stem + ".part-" + RandomSuffix();
    descriptor_ = CreateExclusively(temporary_);
    if (descriptor_ < 0 && errno != EEXIST) Fail(std::strerror(errno));
  }
  if (descriptor_ < 0) Fail("no free temporary name beside it");
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      writtenThrough_(other.writtenThrough_),
      committed_(std::exchange(other.committed_, true)) {}

OutputFile::~OutputFile() {
  if (descriptor_ >= 0) CloseFile(descriptor_);
  std::error_code ignored;
  if (!committed_) std::filesystem::remove(PathOf(temporary_), ignored);  // ours: created exclusively above
}

void OutputFile::Fail(const std::string& reason) const { throw FileError("cannot write " + target_ + ": " + reason); }

void OutputFile::Write(std::string_view bytes) {
  try {
    WriteAll(descriptor_, bytes);
  } catch (const std::system_error& error) {
    Fail(error.code().message());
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
  if (writtenThrough_) {
    try {
      CopyInto(temporary_, target_);
    } catch (const std::system_error& error) {
      Fail(error.code().message());
    }
    return;  // the destructor removes the staged copy
  }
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
