/*
 * Loads the file, opens the archive over those bytes and lists its entries, all in the
 * constructor. Read then inflates one entry through the shared archive handle, found by index, so
 * the entry must come from this Reader's own list.
 */
#include "zip/Reader.h"

#include <filesystem>
#include <system_error>

#include "files/TextFile.h"
#include "unicode/Quoted.h"
#include "zip/Directory.h"
#include "zip/OpenArchive.h"
#include "zip/ZipError.h"

namespace ziparchive {
namespace {

std::unique_ptr<const std::string> ArchiveBytes(const std::string& path, const Limits& limits) {
  std::error_code error;
  const auto size = std::filesystem::file_size(std::filesystem::path(std::u8string(path.begin(), path.end())), error);
  // When the size cannot be had, the limit is passed over and ReadFileBytes meets the file itself.
  if (!error && size > limits.largestArchive)
    throw ZipError("the archive is too large (a file of more than " + LimitText(limits.largestArchive) + ")");
  return std::make_unique<const std::string>(files::ReadFileBytes(path));
}

[[noreturn]] void RefuseDamaged(const Entry& entry, const zip_error_t* error) {
  const std::string damaged = "the entry " + unicode::Quoted(entry.name) + " is damaged";
  if (error && zip_error_code_zip(error) == ZIP_ER_CRC) throw ZipError(damaged + " (its checksum does not match)");
  throw ZipError(damaged);
}

}  // namespace

// Members are built in declaration order, each from the one before, and destroyed in reverse, so
// the bytes outlast the archive.
Reader::Reader(const std::string& path, const Limits& limits)
    : bytes_(ArchiveBytes(path, limits)), archive_(OpenArchive(*bytes_)), entries_(ReadDirectory(archive_.get(), limits)) {}

std::string Reader::Read(const Entry& entry) {
  EntryHandle file(zip_fopen_index(archive_.get(), entry.index, 0));
  if (!file) RefuseDamaged(entry, zip_get_error(archive_.get()));
  std::string bytes(static_cast<std::size_t>(entry.size), '\0');
  for (std::size_t have = 0; have < bytes.size();) {
    const zip_int64_t read = zip_fread(file.get(), bytes.data() + have, bytes.size() - have);
    // Zero means the data ended short of entry.size, with no libzip error to pass on.
    if (read <= 0) RefuseDamaged(entry, read < 0 ? zip_file_get_error(file.get()) : nullptr);
    have += static_cast<std::size_t>(read);
  }
  // Read on to the end: only there does libzip compare the CRC-32, and a stream that runs on is damaged.
  char more;
  // 1 means a byte too many, -1 a failure; an empty entry skips the loop and is checked only here.
  if (zip_fread(file.get(), &more, 1) != 0) RefuseDamaged(entry, zip_file_get_error(file.get()));
  return bytes;
}

}  // namespace ziparchive
