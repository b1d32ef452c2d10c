#include "params/ParseSegmentList.h"

#include "params/RequiredValue.h"
#include "params/SegmentName.h"
#include "params/TextConventions.h"
#include "unicode/Quoted.h"

namespace params {
namespace {

constexpr std::size_t kSegmentFieldCount = 6;

}  // namespace

void ParseSegmentList(std::u16string_view seginfo, SegmentTable& table) {
  table.clear();
  // Records as views: a copy of a long document's list would double what parsing holds.
  const std::vector<std::u16string_view> records = SplitTextViews(seginfo, RecordSeparator);
  for (std::size_t k = 0; k < records.size(); ++k) {
    std::vector<std::u16string> fields = SplitText(records[k], FieldSeparator);
    const auto where = [&] {
      std::string text = "seginfo: record " + std::to_string(k);
      if (fields.size() > 2) text += " (kind " + unicode::Quoted(fields[2]) + ")";
      return text + ": field list";
    };
    RequiredValue(fields, kSegmentFieldCount - 1, kSegmentFieldCount, where, "field");
    SegmentRecord record{std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                         std::move(fields[3]), std::move(fields[4]), std::move(fields[5]), {}};
    record.bookmarkName = BookmarkNameOf(record);
    table.emplace_hint(table.end(), static_cast<int>(k), std::move(record));
  }
}

}  // namespace params
