#pragma once
// Zip archives, the container of a Word file, on zlib: the central directory read from a file
// and entries inflated on demand (stored and deflated entries, ZIP64 sizes and offsets read,
// CRC-32 checked), and an archive written whole in memory. Failures throw DocxError with the
// reason alone; the caller names the file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace docmodel::docx {

// One entry as the central directory describes it.
struct ZipEntry {
  std::string name;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;  // 0 stored, 8 deflated
  std::uint32_t crc = 0;
  std::uint64_t compressedSize = 0;
  std::uint64_t size = 0;
  std::uint64_t localHeader = 0;  // offset of the entry's local header
};

class ZipReader {
 public:
  // Opens the archive at `file` and reads its central directory; throws DocxError when the file
  // is no zip archive ("the file is not a zip package") or its directory is damaged.
  explicit ZipReader(const std::filesystem::path& file);

  const std::vector<ZipEntry>& Entries() const { return entries_; }
  // The entry's bytes, inflated to the size the directory gives and checked against its CRC-32.
  std::string Read(const ZipEntry& entry);

 private:
  void ReadDirectory();
  std::string Bytes(std::uint64_t offset, std::uint64_t count);

  std::ifstream in_;
  std::uint64_t fileSize_ = 0;
  std::vector<ZipEntry> entries_;
};

// An archive of `entries` (name, bytes), in that order, each deflated at `level` (0 to 9).
std::string ZipBytes(const std::vector<std::pair<std::string_view, std::string_view>>& entries, int level);

}  // namespace docmodel::docx
