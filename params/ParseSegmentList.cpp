#include "params/ParseSegmentList.h"

#include "params/RequiredValue.h"
#include "params/SegmentName.h"
#include "params/TextConventions.h"
#include "unicode/Quoted.h"

namespace params {
namespace {

constexpr std::size_t kSegmentFieldCount = 6;

}  // namespace

void ParseSegmentList(std::shared_ptr<const std::u16string> seginfo, SegmentTable& table) {
  table = {};
  table.KeepSource(seginfo);
  const std::vector<std::u16string_view> records = SplitTextViews(*seginfo, RecordSeparator);
  table.Reserve(records.size());
  std::vector<std::u16string_view> fields;
  for (std::size_t k = 0; k < records.size(); ++k) {
    SplitTextViews(records[k], FieldSeparator, fields);
    const auto where = [&] {
      std::string text = "seginfo: record " + std::to_string(k);
      if (fields.size() > 2) text += " (kind " + unicode::Quoted(fields[2]) + ")";
      return text + ": field list";
    };
    RequiredValue(fields, kSegmentFieldCount - 1, kSegmentFieldCount, where, "field");
    SegmentRecord record{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], {}};
    record.bookmarkName = table.Keep(BookmarkNameOf(record));
    table.Append(static_cast<int>(k), record);
  }
}

void ParseSegmentList(std::u16string_view seginfo, SegmentTable& table) {
  ParseSegmentList(std::make_shared<const std::u16string>(seginfo), table);
}

}  // namespace params
