/*
 * Checks how segment records are split, stored and named. A record is stored under its position in
 * the list, while its bookmark name is built from its index text: "quorin", the index plus 1000,
 * then kind, variant and mark, each after a "_". The failure cases show that the table is emptied
 * before parsing and keeps the records completed before a short one.
 */
#include "params/ParseSegmentList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "params/BuiltinParameters.h"
#include "ExpectInvalidArgument.h"

namespace params {
namespace {

using testing::HasSubstr;

TEST(ParseSegmentListTest, SampleGivesPositionKeysAndBookmarkNumbers) {
  SegmentTable table;
  ParseSegmentList(SampleSegmentList(), table);
  ASSERT_EQ(table.size(), 45u);
  EXPECT_EQ(table.begin()->first, 0);
  EXPECT_EQ(table.rbegin()->first, 44);
  EXPECT_EQ(table.at(4).bookmarkName, u"quorin1004_Other_0_t");
  // An empty mark still gets its "_", hence the trailing underscore.
  EXPECT_EQ(table.at(40).bookmarkName, u"quorin1040_CaseNum_1_");
  EXPECT_EQ(table.at(44).bookmarkName, u"quorin1044_ManInfo_0_");
}

struct RecordCase {
  const char* name;
  std::u16string_view seginfo;
  SegmentRecord record;  // the record stored under key 0
};

class SegmentRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(SegmentRecordTest, StoresFieldsAsReceived) {
  SegmentTable table;
  ParseSegmentList(GetParam().seginfo, table);
  ASSERT_EQ(table.size(), 1u);
  // The key is the position in the list, so the record with index "7" is also found under 0.
  const SegmentRecord& got = table.at(0);
  const SegmentRecord& want = GetParam().record;
  EXPECT_EQ(got.index, want.index);
  EXPECT_EQ(got.currentText, want.currentText);
  EXPECT_EQ(got.kind, want.kind);
  EXPECT_EQ(got.targetText, want.targetText);
  EXPECT_EQ(got.variant, want.variant);
  EXPECT_EQ(got.mark, want.mark);
  EXPECT_EQ(got.bookmarkName, want.bookmarkName);
}

// An index that is not a number counts as 0, giving 1000, and "-1005" gives -5. "99999999999" is
// limited to 2147483647, so the sum is 2147484647. The index field itself keeps the text it was
// given. A closing "▼" after the variant supplies the sixth field, an empty mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentRecordTest,
    testing::Values(
        RecordCase{"IndexNumbersTheBookmark", u"7▼旧▼Judge▼新▼2▼s",
                   {u"7", u"旧", u"Judge", u"新", u"2", u"s", u"quorin1007_Judge_2_s"}},
        RecordCase{"NonNumericIndexGives1000", u"x▼a▼Date▼a▼0▼",
                   {u"x", u"a", u"Date", u"a", u"0", u"", u"quorin1000_Date_0_"}},
        RecordCase{"NegativeIndex", u"-1005▼a▼Date▼a▼0▼",
                   {u"-1005", u"a", u"Date", u"a", u"0", u"", u"quorin-5_Date_0_"}},
        // 2147483647 + 1000 must not wrap to a negative number.
        RecordCase{"IndexAtTopOfRange", u"99999999999▼a▼Date▼a▼0▼",
                   {u"99999999999", u"a", u"Date", u"a", u"0", u"", u"quorin2147484647_Date_0_"}},
        RecordCase{"SeventhFieldIgnored", u"0▼a▼Other▼b▼1▼t▼extra▼more",
                   {u"0", u"a", u"Other", u"b", u"1", u"t", u"quorin1000_Other_1_t"}},
        // Record ends are trimmed, inner field ends are not; "|" and ";" are plain text here.
        RecordCase{"OnlyOuterBlanksTrimmed", u"  3▼ a|b; ▼ Other ▼c ▼1 ▼t  ",
                   {u"3", u" a|b; ", u" Other ", u"c ", u"1 ", u"t", u"quorin1003_ Other _1 _t"}},
        RecordCase{"UnknownValuesKept", u"0▼▼Foo_Bar▼▼9▼x",
                   {u"0", u"", u"Foo_Bar", u"", u"9", u"x", u"quorin1000_Foo_Bar_9_x"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SegmentFailureCase {
  const char* name;
  std::u16string_view seginfo;
  std::size_t recordsKept;
  const char* message;
};

class SegmentListFailureTest : public testing::TestWithParam<SegmentFailureCase> {};

TEST_P(SegmentListFailureTest, KeepsRecordsBeforeTheShortOne) {
  SegmentTable table;
  // Fills key 0 with "old", so that a leftover from this parse can be told from the new "a".
  ParseSegmentList(u"0▼old▼Other▼old▼0▼", table);
  ExpectInvalidArgument([&] { ParseSegmentList(GetParam().seginfo, table); }, GetParam().message);
  EXPECT_EQ(table.size(), GetParam().recordsKept);
  // The "Empty" case leaves no record, and at(0) would throw.
  if (!table.empty()) {
    EXPECT_EQ(table.at(0).currentText, u"a");
  }
}

// Empty input still counts as one record with one field. The message names the kind of the
// five-field record but not of an empty one, which has no third field to read.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentListFailureTest,
    testing::Values(
        SegmentFailureCase{"Empty", u"", 0, "seginfo: record 0: field list has 1 field, 6 required"},
        SegmentFailureCase{"FiveFields", u"0▼a▼Other▼a▼0▼▲1▼b▼Judge▼b▼0", 1,
                    "seginfo: record 1 (kind \"Judge\"): field list has 5 fields, 6 required"},
        SegmentFailureCase{"TrailingRecordSeparator", u"0▼a▼Other▼a▼0▼▲", 1,
                    "seginfo: record 1: field list has 1 field, 6 required"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace params
