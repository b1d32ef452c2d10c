#pragma once
// Zip archives laid out byte by byte, so that a test can write what no zip writer would: a local
// header naming another entry, a wrong checksum, a split archive's end record, ZIP64 records for
// small sizes. Every field left alone gives a valid archive.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ziptest {

struct EntryLayout {
  std::string name{};
  std::string bytes{};                  // the entry's bytes, inflated
  std::optional<std::string> deflated{};  // its data as a deflate stream (method 8); stored when absent
  std::optional<std::string> localName{};  // the local header's name, when it differs from the directory's
  std::optional<std::uint32_t> crc{};      // the checksum both headers give, when not the bytes' own
  std::optional<std::uint64_t> size{};     // the inflated size both headers give, when not the bytes'
  std::uint16_t method = 0xFFFF;         // both headers' method, when not 0 (stored) or 8 (deflated)
  std::uint16_t flags = 0;               // general purpose flags of both headers
  bool dataDescriptor = false;           // the local header's checksum and sizes left 0, given after the data
};

struct ArchiveLayout {
  std::vector<EntryLayout> entries{};
  bool zip64 = false;           // sizes and offsets in ZIP64 records, as for an archive beyond 4 GB
  std::uint16_t disk = 0;       // the end record's disk numbers (a split archive's last file gives others)
  std::string comment{};
  std::string trailing{};       // bytes after the end record
  std::optional<std::uint32_t> directoryOffset{};  // where the end record says the directory starts
};

std::string ArchiveBytes(const ArchiveLayout& layout);

// `bytes` as a deflate stream of one block stored as it is: deflated data that no deflater
// makes of compressible bytes, so that a copy shows whether it was deflated again.
std::string StoredBlock(std::string_view bytes);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace ziptest
