#pragma once
// The name of a segment's bookmark, NamePrefix + (index + 1000) + "_" kind "_" variant "_" mark,
// and the style name built from its kind and variant, NamePrefix + kind + variant: written by the
// segment list's parser, read back by the steps that find a segment by its bookmark.

#include <optional>
#include <string>
#include <string_view>

#include "params/RequiredValue.h"
#include "params/SegmentRecord.h"
#include "params/TextConventions.h"

namespace params {

// NamePrefix, ReadInteger(index) + 1000, then "_" kind "_" variant "_" mark.
std::u16string BookmarkNameOf(const SegmentRecord& record);

// NamePrefix + kind + variant, no separator.
std::u16string SegmentStyleName(std::u16string_view kind, std::u16string_view variant);

// What a segment bookmark's name says.
struct SegmentName {
  std::u16string kind;
  std::u16string variant;
  std::u16string mark;
};

// The parts of a name split at "_" into exactly four, the first beginning with NamePrefix;
// nothing for any other name.
std::optional<SegmentName> ReadSegmentName(std::u16string_view bookmarkName);

// The style of a bookmark name's second and third parts. A name of fewer than three parts throws
// InvalidArgument "<where()> has N parts, 3 required"; the prefix is not checked.
template <class Where>
std::u16string StyleOfSegmentName(std::u16string_view bookmarkName, const Where& where) {
  const auto parts = SplitText(bookmarkName, NameJoiner);
  return SegmentStyleName(RequiredValue(parts, 1, 3, where, "part"), RequiredValue(parts, 2, 3, where, "part"));
}

}  // namespace params
