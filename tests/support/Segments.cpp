#include "tests/support/Segments.h"

#include <string>

#include "params/ParseSegmentList.h"
#include "params/TextConventions.h"

namespace testsupport {

void AddSegment(params::SegmentTable& table, int position, std::u16string_view kind, std::u16string_view text,
                std::u16string_view target, std::u16string_view variant, std::u16string_view mark) {
  const std::u16string index = params::DecimalText(position);
  params::SegmentRecord record{index, text, kind, target, variant, mark, {}};
  const std::u16string name = params::BookmarkNameOf(record);
  record.bookmarkName = name;
  table.Add(position, record);
}

}  // namespace testsupport
