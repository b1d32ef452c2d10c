#include "tests/support/Segments.h"

#include "params/ParseSegmentList.h"
#include "params/TextConventions.h"

namespace testsupport {

params::SegmentRecord SegmentOf(int position, std::u16string kind, std::u16string text, std::u16string target,
                                std::u16string variant, std::u16string mark) {
  params::SegmentRecord record;
  record.index = params::DecimalText(position);
  record.currentText = std::move(text);
  record.targetText = std::move(target);
  record.kind = std::move(kind);
  record.variant = std::move(variant);
  record.mark = std::move(mark);
  record.bookmarkName = params::BookmarkNameOf(record);
  return record;
}

}  // namespace testsupport
