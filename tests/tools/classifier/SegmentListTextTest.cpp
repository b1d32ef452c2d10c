#include "tools/classifier/SegmentListText.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "params/ParseSegmentList.h"

namespace tools {
namespace {

TEST(SegmentListText, BuildsTheStringTheControlParses) {
  const std::vector<Segment> segments = {
      {u"民事判决书 ", u"WritName", u"民事判决书", u"1", u""},
      {u"", u"Other", u"", u"0", u"s"},
      {u"原告：张某|住;北京。", u"ManInfo", u"原告：张某|住;北京。", u"1", u""},
  };
  const std::u16string list = BuildSegmentList(segments);
  EXPECT_EQ(list, u"0▼民事判决书 ▼WritName▼民事判决书▼1▼▲1▼▼Other▼▼0▼s▲2▼原告：张某|住;北京。▼ManInfo▼原告：张某|住;北京。▼1▼");

  params::SegmentTable table;
  params::ParseSegmentList(list, table);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table.at(0).currentText, u"民事判决书 ");
  EXPECT_EQ(table.at(1).mark, u"s");
  EXPECT_EQ(table.at(2).targetText, u"原告：张某|住;北京。");
  EXPECT_EQ(table.at(2).bookmarkName, u"quorin1002_ManInfo_1_");
}

TEST(SegmentListText, RefusesTextsHoldingSeparators) {
  const std::vector<Segment> segments = {{u"甲", u"Other", u"甲", u"1", u""}, {u"乙▲丙", u"Other", u"乙▲丙", u"0", u""}};
  try {
    BuildSegmentList(segments);
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "paragraph 2 holds \"▲\", which a segment list cannot carry");
  }
}

TEST(SegmentListText, TableShortensLongTextsAndShowsRemovals) {
  const std::u16string longText(30, u'字');
  const std::vector<Segment> segments = {
      {u"", u"Other", u"", u"0", u"s"},
      {u"", u"WritContent", longText, u"1", u""},
  };
  const std::u16string table = FormatSegmentTable(segments);
  EXPECT_NE(table.find(u"(blank: removed)"), std::u16string::npos);
  EXPECT_NE(table.find(std::u16string(19, u'字') + u"…\n"), std::u16string::npos);
  EXPECT_EQ(table.find(std::u16string(20, u'字')), std::u16string::npos);
}

// The reasons of a line name its kind, each feature that counted with its weight and the weight
// every line gets; a line its block decided says so.
TEST(SegmentListText, ReasonsNameTheKindAndTheFeaturesThatCounted) {
  const std::vector<std::u16string> paragraphs = {u"民事判决书", u"原告：甲某，男。", u"Acme Ltd", u"被告：乙某，女。",
                                                  u"本院认为，请求成立。", u""};
  std::vector<KindReason> reasons;
  const auto segments = ClassifySegments(paragraphs, &reasons);
  constexpr auto Chinese = messages::Language::Chinese;
  ASSERT_EQ(reasons.size(), paragraphs.size());
  EXPECT_EQ(ReasonText(reasons[0], Chinese), u"文书名称：文书名称 +12，每行 -2");
  EXPECT_EQ(reasons[1].score, 10);
  EXPECT_EQ(ReasonText(reasons[1], Chinese), u"当事人信息：诉讼地位开头 +11，每行 -1");
  EXPECT_EQ(ReasonText(reasons[2], Chinese), u"当事人信息：每行 -1；随所在部分");
  EXPECT_EQ(ReasonText(reasons[4], Chinese), u"正文：正文用语 +1");
  EXPECT_EQ(ReasonText(reasons[5], Chinese), u"不属任何部分");
  const std::u16string table = FormatSegmentTable(segments, &reasons, Chinese);
  EXPECT_NE(table.find(u"    -1  当事人信息：每行 -1；随所在部分\n"), std::u16string::npos);
  EXPECT_EQ(ReasonText(reasons[2], messages::Language::English), u"Parties: every line -1; decided by its block");
}

}  // namespace
}  // namespace tools
