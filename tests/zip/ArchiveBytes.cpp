#include "ArchiveBytes.h"

namespace ziptest {
namespace {

constexpr std::uint32_t kSaturated = 0xFFFFFFFF;
constexpr std::uint16_t kDate = (1 << 5) | 1;  // 1 January 1980

class Bytes {
 public:
  template <class T>
  Bytes& Put(T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) text_.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& Append(std::string_view bytes) {
    text_.append(bytes);
    return *this;
  }
  std::uint64_t Size() const { return text_.size(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

struct Laid {
  const EntryLayout* entry;
  std::string_view data;
  std::uint16_t method;
  std::uint32_t crc;
  std::uint64_t size;
  std::uint64_t offset;
};

Laid LaidOut(const EntryLayout& entry) {
  const std::uint16_t method = entry.method != 0xFFFF ? entry.method : entry.deflated ? std::uint16_t{8} : std::uint16_t{0};
  const std::string_view data = entry.deflated ? std::string_view(*entry.deflated) : std::string_view(entry.bytes);
  return {&entry, data, method, entry.crc.value_or(Crc32(entry.bytes)), entry.size.value_or(entry.bytes.size()), 0};
}

// Checksum, compressed size and size of a local (`central` false) or central header, with the
// ZIP64 extra field they need.
void Header(Bytes& out, const Laid& laid, bool central, bool zip64) {
  const EntryLayout& entry = *laid.entry;
  const std::string& name = central ? entry.name : entry.localName.value_or(entry.name);
  const bool blank = !central && entry.dataDescriptor;
  Bytes extra;
  if (zip64) {
    extra.Put<std::uint16_t>(1).Put<std::uint16_t>(central ? 24 : 16).Put<std::uint64_t>(blank ? 0 : laid.size).Put<std::uint64_t>(blank ? 0 : laid.data.size());
    if (central) extra.Put<std::uint64_t>(laid.offset);
  }
  out.Put<std::uint32_t>(central ? 0x02014b50 : 0x04034b50);
  if (central) out.Put<std::uint16_t>(45);
  out.Put<std::uint16_t>(zip64 ? 45 : 20).Put(static_cast<std::uint16_t>(entry.flags | (entry.dataDescriptor ? 0x08 : 0)));
  out.Put(laid.method).Put<std::uint16_t>(0).Put(kDate).Put<std::uint32_t>(blank ? 0 : laid.crc);
  out.Put<std::uint32_t>(zip64 ? kSaturated : blank ? 0 : static_cast<std::uint32_t>(laid.data.size()));
  out.Put<std::uint32_t>(zip64 ? kSaturated : blank ? 0 : static_cast<std::uint32_t>(laid.size));
  out.Put(static_cast<std::uint16_t>(name.size())).Put(static_cast<std::uint16_t>(extra.Size()));
  if (central) out.Put<std::uint16_t>(0).Put<std::uint16_t>(0).Put<std::uint16_t>(0).Put<std::uint32_t>(0).Put<std::uint32_t>(zip64 ? kSaturated : static_cast<std::uint32_t>(laid.offset));
  out.Append(name).Append(extra.Text());
}

void EndRecords(Bytes& out, const ArchiveLayout& layout, std::uint64_t directory, std::uint64_t directorySize) {
  const std::uint64_t count = layout.entries.size();
  if (layout.zip64) {
    const std::uint64_t end64 = out.Size();
    out.Put<std::uint32_t>(0x06064b50).Put<std::uint64_t>(44).Put<std::uint16_t>(45).Put<std::uint16_t>(45);
    out.Put<std::uint32_t>(layout.disk).Put<std::uint32_t>(layout.disk).Put(count).Put(count).Put(directorySize).Put(directory);
    out.Put<std::uint32_t>(0x07064b50).Put<std::uint32_t>(layout.disk).Put(end64).Put<std::uint32_t>(1);
  }
  const std::uint32_t offset = layout.directoryOffset.value_or(layout.zip64 ? kSaturated : static_cast<std::uint32_t>(directory));
  out.Put<std::uint32_t>(0x06054b50).Put(layout.disk).Put(layout.disk);
  out.Put(static_cast<std::uint16_t>(layout.zip64 ? 0xFFFF : count)).Put(static_cast<std::uint16_t>(layout.zip64 ? 0xFFFF : count));
  out.Put<std::uint32_t>(layout.zip64 ? kSaturated : static_cast<std::uint32_t>(directorySize)).Put(offset);
  out.Put(static_cast<std::uint16_t>(layout.comment.size())).Append(layout.comment);
}

}  // namespace

std::string ArchiveBytes(const ArchiveLayout& layout) {
  Bytes out;
  std::vector<Laid> laid;
  for (const EntryLayout& entry : layout.entries) {
    laid.push_back(LaidOut(entry));
    laid.back().offset = out.Size();
    Header(out, laid.back(), false, layout.zip64);
    out.Append(laid.back().data);
    if (entry.dataDescriptor) {
      out.Put<std::uint32_t>(0x08074b50).Put(laid.back().crc);
      if (layout.zip64) out.Put<std::uint64_t>(laid.back().data.size()).Put(laid.back().size);
      else out.Put(static_cast<std::uint32_t>(laid.back().data.size())).Put(static_cast<std::uint32_t>(laid.back().size));
    }
  }
  const std::uint64_t directory = out.Size();
  for (const Laid& entry : laid) Header(out, entry, true, layout.zip64);
  EndRecords(out, layout, directory, out.Size() - directory);
  return out.Text() + layout.trailing;
}

std::string StoredBlock(std::string_view bytes) {
  Bytes block;
  const auto length = static_cast<std::uint16_t>(bytes.size());
  block.Put<std::uint8_t>(1).Put(length).Put(static_cast<std::uint16_t>(~length)).Append(bytes);  // final block, stored
  return block.Text();
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

}  // namespace ziptest
