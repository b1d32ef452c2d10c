/*
 * Checks the built-in style list and segment list both as raw text and through the parsers that
 * read them. The raw checks pin separators and field order; the parsed checks look at single
 * slots, so a change in either the text or the parser's position mapping shows up here. The sample
 * paragraphs are compared with the parsed segment table, since both must agree position by
 * position.
 */
#include "params/BuiltinParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "params/ParseSegmentList.h"
#include "params/ParseStyleList.h"
#include "params/TextConventions.h"

namespace params {
namespace {

TEST(DefaultStyleListTest, WritesOneRecordPerKindInTheFixedForm) {
  const std::vector<std::u16string> records = SplitText(DefaultStyleList(), RecordSeparator);
  // Stops the test on a wrong count, because the loop below indexes the eleven-element kinds array
  // by record number.
  ASSERT_EQ(records.size(), 11u);
  EXPECT_EQ(records[1],
            u"CourtName▼宋体|Times New Roman|宋体|22|0|0|0|-16777216|0|0|0|0|0|0|0|0|-16777216|0|0|100|1.0|0|0▼"
            u"0|0|0|0.0|0|0.0|0|4|25|1|0|0|0|0|0|0|10|0|0|0|0|0|1|0|0|0▼0|0|22|0|0|22|0|0|22▼");
  const char16_t* const kinds[] = {u"CountryName", u"CourtName", u"WritName", u"CaseNum", u"ManInfo", u"WritContent",
                                   u"Judge", u"Date", u"Clerk", u"Other", u"Attach"};
  for (std::size_t k = 0; k < records.size(); ++k) {
    EXPECT_EQ(records[k].substr(0, records[k].find(FieldSeparator)), kinds[k]);
    EXPECT_EQ(records[k].back(), FieldSeparator[0]) << "record " << k;
  }
}

TEST(DefaultStyleListTest, ParsesIntoElevenRecordsWithTheTabledValues) {
  StyleTable table;
  ParseStyleList(DefaultStyleList(), table);
  ASSERT_EQ(table.Size(), 11u);
  for (const auto& [kind, record] : table.Records()) {
    const std::u16string& size = record.fontPart[3];
    // Spacing slots 2, 5 and 8 repeat the font size of slot 3; CourtName has 22 in all four.
    EXPECT_EQ(record.spacingPart[2], size);
    EXPECT_EQ(record.spacingPart[5], size);
    EXPECT_EQ(record.spacingPart[8], size);
    // A 26-value paragraph list, such as CourtName's above, has no value for slot 25, so the
    // parser supplies "0.0".
    EXPECT_EQ(record.paragraphPart[25], u"0.0");
  }
  const auto& r = table.Records();
  EXPECT_EQ(r.at(u"CourtName").paragraphPart[8], u"25");
  EXPECT_EQ(r.at(u"CourtName").paragraphPart[9], u"1");
  EXPECT_EQ(r.at(u"WritName").fontPart[3], u"26");
  EXPECT_EQ(r.at(u"WritName").fontPart[22], u"0.2");
  // Slot 0 is filled from list position 19, not from position 0.
  EXPECT_EQ(r.at(u"ManInfo").paragraphPart[0], u"2");
  EXPECT_EQ(r.at(u"CaseNum").paragraphPart[18], u"2");
  const std::array<std::u16string, 6> countryUnits = {u"0", u"2", u"1", u"0", u"2.5", u"2.5"};
  // Slots 19 to 24 hold list positions 20 to 25, one further on than the slot number.
  EXPECT_TRUE(std::equal(countryUnits.begin(), countryUnits.end(), r.at(u"CountryName").paragraphPart.begin() + 19));
  EXPECT_EQ(r.at(u"Date").paragraphPart[21], u"0.0");
  EXPECT_EQ(r.at(u"Date").spacingPart[0], u"4");
  EXPECT_EQ(r.at(u"Date").spacingPart[1], u"1");
  EXPECT_EQ(r.at(u"WritContent").spacingPart[7], u"2");
  EXPECT_EQ(r.at(u"Other").fontPart[0], u"仿宋_GB2312");
}

TEST(SampleSegmentListTest, HasTheShapeOfAJudgmentOpening) {
  // A trailing separator would open an empty 46th record, which the parser rejects for having too
  // few fields.
  EXPECT_NE(SampleSegmentList().back(), RecordSeparator[0]);
  SegmentTable table;
  ParseSegmentList(SampleSegmentList(), table);
  ASSERT_EQ(table.size(), 45u);
  int variantOne = 0;
  for (int k = 0; k < 38; ++k) {
    const SegmentRecord& s = table.at(k);
    EXPECT_EQ(s.index, DecimalText(k));
    EXPECT_EQ(s.kind, u"Other");
    EXPECT_EQ(s.mark, u"t");
    EXPECT_EQ(s.currentText, s.targetText);
    // Only positions 4, 12, 20, 28 and 36 carry text in this stretch.
    EXPECT_EQ(s.currentText.empty(), k % 8 != 4) << "record " << k;
    variantOne += s.variant == u"1";
    EXPECT_TRUE(s.variant == u"0" || s.variant == u"1");
  }
  EXPECT_EQ(variantOne, 1);
  const char16_t* const kinds[] = {u"CourtName", u"WritName", u"CaseNum", u"ManInfo", u"ManInfo", u"ManInfo", u"ManInfo"};
  for (int k = 38; k < 45; ++k) {
    const SegmentRecord& s = table.at(k);
    EXPECT_EQ(s.kind, kinds[k - 38]);
    EXPECT_EQ(s.variant, k <= 41 ? u"1" : u"0");
    EXPECT_EQ(s.mark, u"");
    EXPECT_FALSE(s.targetText.empty());
    // Position 42 is the one record whose current text differs from its target, by a trailing
    // blank, so the parser must not trim inner fields.
    EXPECT_EQ(s.currentText, k == 42 ? std::u16string(s.targetText) + u" " : std::u16string(s.targetText)) << "record " << k;
  }
}

TEST(SampleSegmentListTest, ParagraphsAreTheCurrentTexts) {
  SegmentTable table;
  ParseSegmentList(SampleSegmentList(), table);
  ASSERT_EQ(SampleParagraphs().size(), table.size());
  for (const auto& [k, record] : table) EXPECT_EQ(SampleParagraphs()[k], record.currentText);
}

}  // namespace
}  // namespace params
