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

constexpr std::uint16_t kStored = 0, kDeflated = 8;  // the compression methods Word files use

// One entry as the central directory describes it.
struct ZipEntry {
  std::string name;
  std::uint16_t flags = 0;
  std::uint16_t method = kStored;
  std::uint32_t crc = 0;
  std::uint64_t compressedSize = 0;
  std::uint64_t size = 0;
  std::uint64_t localHeader = 0;  // offset of the entry's local header
};

// A part's bytes compressed as an archive held them: written again as they are, they need no new
// deflate. `deflated` is empty for a stored entry, whose data are the part's bytes themselves.
struct CompressedPart {
  std::uint16_t method = kStored;
  std::uint32_t crc = 0;
  std::string deflated;
};

class ZipReader {
 public:
  // Opens the archive at `file` and reads its central directory; throws DocxError when the file
  // is no zip archive ("the file is not a zip package") or its directory is damaged.
  explicit ZipReader(const std::filesystem::path& file);

  const std::vector<ZipEntry>& Entries() const { return entries_; }
  // The entry's bytes, inflated to the size the directory gives and checked against its CRC-32.
  std::string Read(const ZipEntry& entry) { return Inflated(entry, Compressed(entry)); }
  // The entry's data as the archive holds them (deflated or stored), their sizes checked.
  std::string Compressed(const ZipEntry& entry);
  // The entry's bytes from its `compressed` data, checked as Read checks them.
  static std::string Inflated(const ZipEntry& entry, std::string_view compressed);

 private:
  void ReadDirectory();
  std::string Bytes(std::uint64_t offset, std::uint64_t count);

  std::ifstream in_;
  std::uint64_t fileSize_ = 0;
  std::vector<ZipEntry> entries_;
};

// One entry to write: its bytes and, when `compressed` is given, the same bytes compressed as an
// archive read them, which are written as they are.
struct ZipInput {
  std::string_view name;
  std::string_view bytes;
  const CompressedPart* compressed = nullptr;
};

// An archive of `entries`, in that order, each deflated at `level` (0 to 9) unless it comes
// compressed. Every entry is dated 1 January 1980.
std::string ZipBytes(const std::vector<ZipInput>& entries, int level);

}  // namespace docmodel::docx
