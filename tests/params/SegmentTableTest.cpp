#include "params/SegmentRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "params/ParseSegmentList.h"

namespace params {
namespace {

std::u16string Positions(const SegmentTable& table) {
  std::u16string positions;
  for (const auto& [position, record] : table) positions += std::u16string(record.kind) + u"@" + DecimalText(position) + u" ";
  return positions;
}

TEST(SegmentTableTest, AddKeepsPositionOrderAndReplaces) {
  SegmentTable table;
  for (auto [position, kind] : {std::pair{5, u"Judge"}, {1, u"CourtName"}, {3, u"Date"}, {1, u"WritName"}})
    table.Add(position, {.kind = std::u16string(kind)});
  EXPECT_EQ(Positions(table), u"WritName@1 Date@3 Judge@5 ");
  EXPECT_THROW(table.at(2), std::out_of_range);
}

// Records view texts the table holds: they must survive the caller's strings, a move, a copy and
// the copy's own additions, and a text longer than one block of the store.
TEST(SegmentTableTest, TextsOutliveTheirSourcesMovesAndCopies) {
  SegmentTable original;
  const std::u16string longText(100000, u'字');
  {
    std::u16string kind = u"WritContent";
    std::u16string target = longText;
    original.Add(0, {.kind = kind, .targetText = target});
    kind.assign(kind.size(), u'x');
    target.assign(target.size(), u'x');
  }
  auto seginfo = std::make_shared<const std::u16string>(u"0▼甲▼Judge▼乙▼1▼t");
  SegmentTable parsed;
  ParseSegmentList(seginfo, parsed);
  seginfo.reset();  // the table keeps the list it parsed

  SegmentTable moved = std::move(original);
  SegmentTable copy = moved;
  copy.Add(1, {.kind = u"Date", .targetText = std::u16string(40000, u'日')});
  moved.Add(2, {.kind = u"Clerk"});
  EXPECT_EQ(moved.at(0).kind, u"WritContent");
  EXPECT_EQ(moved.at(0).targetText, longText);
  EXPECT_EQ(copy.at(0).targetText, longText);
  EXPECT_EQ(copy.at(1).targetText, std::u16string(40000, u'日'));
  EXPECT_EQ(moved.at(2).kind, u"Clerk");
  EXPECT_EQ(Positions(copy), u"WritContent@0 Date@1 ");
  const SegmentRecord& judge = parsed.at(0);
  EXPECT_EQ(judge.currentText, u"甲");
  EXPECT_EQ(judge.targetText, u"乙");
  EXPECT_EQ(judge.bookmarkName, u"quorin1000_Judge_1_t");
}

}  // namespace
}  // namespace params
