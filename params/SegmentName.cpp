#include "params/SegmentName.h"

#include <cstdint>

namespace params {

std::u16string BookmarkNameOf(const SegmentRecord& record) {
  // 64-bit sum: an index at the top of the 32-bit range must not wrap.
  std::u16string name(NamePrefix);
  name += DecimalText(std::int64_t{ReadInteger(record.index)} + 1000);
  for (const std::u16string_view part : {record.kind, record.variant, record.mark}) {
    name += NameJoiner;
    name += part;
  }
  return name;
}

std::u16string SegmentStyleName(std::u16string_view kind, std::u16string_view variant) {
  std::u16string name(NamePrefix);
  name += kind;
  name += variant;
  return name;
}

std::optional<SegmentName> ReadSegmentName(std::u16string_view bookmarkName) {
  auto parts = SplitText(bookmarkName, NameJoiner);
  if (parts.size() != 4 || !HasNamePrefix(parts[0])) return std::nullopt;
  return SegmentName{std::move(parts[1]), std::move(parts[2]), std::move(parts[3])};
}

}  // namespace params
