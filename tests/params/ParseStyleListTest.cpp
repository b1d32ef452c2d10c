/*
 * Tests how a style string becomes a table with one record per kind. Values are numbered by list
 * position, so a slot reveals where it came from; this matters because the paragraph list is not
 * stored in its own order. Further tests cover several kinds sharing a record, later records
 * replacing earlier ones, and failures, after which the table holds just the records parsed before
 * the faulty one.
 */
#include "params/ParseStyleList.h"

#include <gtest/gtest.h>

#include <string>

#include "ExpectInvalidArgument.h"

namespace params {
namespace {

// "p0|p1|...|p<n-1>": position numbers as values, so a slot shows which position it came from.
std::u16string Numbered(char16_t prefix, int count) {
  std::u16string text;
  for (int k = 0; k < count; ++k) {
    if (k > 0) text += u"|";
    text += prefix;
    // The digits are plain ASCII, so each char becomes one UTF-16 unit.
    for (char c : std::to_string(k)) text += char16_t(c);
  }
  return text;
}

// The default counts are the smallest the parser accepts; one value less in any of the three lists
// is a failure case below.
std::u16string Record(std::u16string_view kinds, int fontValues = 23, int paragraphValues = 26,
                      int spacingValues = 9) {
  return std::u16string(kinds) + u"▼" + Numbered(u'f', fontValues) + u"▼" + Numbered(u'p', paragraphValues) +
         u"▼" + Numbered(u's', spacingValues) + u"▼";
}

TEST(ParseStyleListTest, MapsListPositionsToSlots) {
  StyleTable table;
  ParseStyleList(Record(u"Judge"), table);
  const StyleRecord& judge = table.Records().at(u"Judge");
  EXPECT_EQ(judge.kind, u"Judge");
  EXPECT_EQ(judge.fontPart[0], u"f0");
  EXPECT_EQ(judge.fontPart[22], u"f22");
  // Position 0 is never read: slot 0 comes from position 19, then 20..25 fill slots 19..24.
  EXPECT_EQ(judge.paragraphPart[0], u"p19");
  // Positions 1 to 18 keep their number as slot.
  EXPECT_EQ(judge.paragraphPart[1], u"p1");
  EXPECT_EQ(judge.paragraphPart[18], u"p18");
  EXPECT_EQ(judge.paragraphPart[19], u"p20");
  EXPECT_EQ(judge.paragraphPart[24], u"p25");
  // With 26 values the last position is 25, already used for slot 24, so slot 25 gets the default.
  EXPECT_EQ(judge.paragraphPart[25], u"0.0");
  EXPECT_EQ(judge.spacingPart[0], u"s0");
  EXPECT_EQ(judge.spacingPart[8], u"s8");
}

TEST(ParseStyleListTest, FitWidthIsTheOptional27thValue) {
  // The 27th value is position 26, hence "p26"; a 28th is ignored.
  for (const auto& [values, fitWidth] : {std::pair{26, u"0.0"}, {27, u"p26"}, {28, u"p26"}}) {
    StyleTable table;
    ParseStyleList(Record(u"Date", 23, values), table);
    EXPECT_EQ(table.Records().at(u"Date").paragraphPart[25], fitWidth) << values << " values";
  }
}

TEST(ParseStyleListTest, EveryNamedKindGetsTheRecordAndTheLastRecordWins) {
  StyleTable table;
  // 22 separators and "X" make 23 values, all empty but the last; 25 and 8 separators give 26 and
  // 9 empty values. The closing "▼" is left out, four fields being enough.
  const std::u16string emptyClerkButSlot22 = u"Clerk▼" + std::u16string(22, u'|') + u"X▼" +
                                           std::u16string(25, u'|') + u"▼" + std::u16string(8, u'|');
  ParseStyleList(Record(u"Judge|Clerk") + u"▲" + Record(u"Date") + u"▲" + emptyClerkButSlot22, table);
  ASSERT_EQ(table.Size(), 3u);
  EXPECT_EQ(table.Records().at(u"Judge").fontPart[22], u"f22");
  // A record shared by "Judge|Clerk" is stored once per kind, each copy naming its own kind; here
  // the later Clerk record has taken its place.
  EXPECT_EQ(table.Records().at(u"Clerk").kind, u"Clerk");
  EXPECT_EQ(table.Records().at(u"Clerk").fontPart[22], u"X");
  // The empty value has replaced "f0": a later record is stored whole, not merged into the earlier
  // one.
  EXPECT_EQ(table.Records().at(u"Clerk").fontPart[0], u"");
}

TEST(ParseStyleListTest, ReplacesTheWholeTable) {
  StyleTable table;
  ParseStyleList(Record(u"Judge"), table);
  ParseStyleList(Record(u"Date"), table);
  EXPECT_FALSE(table.Contains(u"Judge"));
  EXPECT_TRUE(table.Contains(u"Date"));
}

struct StyleFailureCase {
  const char* name;
  std::u16string styleinfo;
  std::vector<std::u16string> kindsKept;
  std::string message;
};

class StyleListFailureTest : public testing::TestWithParam<StyleFailureCase> {};

TEST_P(StyleListFailureTest, KeepsKindsStoredBeforeTheFaultyRecord) {
  StyleTable table;
  // "Old" must be gone in every case, which shows that the table is emptied before the first
  // record is checked.
  ParseStyleList(Record(u"Old"), table);
  ExpectInvalidArgument([&] { ParseStyleList(GetParam().styleinfo, table); }, GetParam().message.c_str());
  std::vector<std::u16string> kinds;
  for (const auto& [kind, record] : table.Records()) kinds.push_back(kind);
  EXPECT_EQ(kinds, GetParam().kindsKept);
}

// "CaseNum|Date" with a short font list stores neither kind, so that list is checked before the
// record is stored. In the last case the emoji occupies two UTF-16 units at offsets 39 and 40; the
// message stops before it, after 39 characters, rather than showing half a pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleListFailureTest,
    testing::Values(
        StyleFailureCase{"Empty", u"", {}, "styleinfo: record 0 (kinds \"\"): field list has 1 field, 4 required"},
        StyleFailureCase{"TrailingRecordSeparator", Record(u"Judge") + u"▲", {u"Judge"},
                    "styleinfo: record 1 (kinds \"\"): field list has 1 field, 4 required"},
        StyleFailureCase{"ThreeFields", Record(u"Judge") + u"▲Date▼" + Numbered(u'f', 23) + u"▼" + Numbered(u'p', 26),
                    {u"Judge"},
                    "styleinfo: record 1 (kinds \"Date\"): field list has 3 fields, 4 required"},
        StyleFailureCase{"ShortFontList", Record(u"Judge") + u"▲" + Record(u"CaseNum|Date", 22), {u"Judge"},
                    "styleinfo: record 1 (kinds \"CaseNum|Date\"): font list has 22 values, 23 required"},
        StyleFailureCase{"ShortParagraphList", Record(u"Judge", 23, 25), {},
                    "styleinfo: record 0 (kinds \"Judge\"): paragraph list has 25 values, 26 required"},
        StyleFailureCase{"ShortSpacingList", Record(u"Judge", 23, 26, 8), {},
                    "styleinfo: record 0 (kinds \"Judge\"): spacing list has 8 values, 9 required"},
        // A huge kinds field is named by its start only; a pair at the cut stays whole.
        StyleFailureCase{"HugeKinds", std::u16string(39, u'x') + u"\U0001F600" + std::u16string(100000, u'y'), {},
                    "styleinfo: record 0 (kinds \"" + std::string(39, 'x') + "\u2026\"): field list has 1 field, 4 required"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace params
