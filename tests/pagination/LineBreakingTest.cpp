// Where lines break and where they sit horizontally.

#include <gtest/gtest.h>

#include <stdexcept>

#include "SmallPage.h"
#include "unicode/Utf.h"

namespace {

using pagination_test::Story;

std::vector<std::string> LineTexts(const docmodel::PageLayout& layout) {
  std::vector<std::string> texts;
  for (const auto& page : layout.pages) {
    for (const auto& line : page.lines) texts.push_back(unicode::ToUtf8(line.text));
  }
  return texts;
}

struct BreakCase {
  const char* name;
  std::u16string text;
  std::vector<std::string> lines;
  int hangingPunctuation = -1, lineBreakRules = -1;  // the paragraph's switches, on by default
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, FillTheTextWidth) {
  Story story;
  auto& paragraph = story.Add(GetParam().text);
  paragraph.format.hangingPunctuation = GetParam().hangingPunctuation;
  paragraph.format.farEastLineBreakControl = GetParam().lineBreakRules;
  EXPECT_EQ(LineTexts(story.Layout()), GetParam().lines);
}

// The text box holds ten full-width or twenty half-width characters of 10 points.
INSTANTIATE_TEST_SUITE_P(
    Widths, LineBreaks,
    ::testing::Values(
        BreakCase{"TenIdeographsFillALine", u"一二三四五六七八九十", {"一二三四五六七八九十"}},
        BreakCase{"EleventhIdeographWraps", u"一二三四五六七八九十甲", {"一二三四五六七八九十", "甲"}},
        BreakCase{"FullWidthPunctuationAndSpace", u"，。、“”（）：　；甲", {"，。、“”（）：　；", "甲"}},
        BreakCase{"TwentyLatinLettersFillALine", u"abcdefghijklmnopqrst", {"abcdefghijklmnopqrst"}},
        BreakCase{"LatinBreaksAtTheSpace", u"abcdefghij klmnopqrstu", {"abcdefghij ", "klmnopqrstu"}},
        BreakCase{"TrailingSpacesHang", u"abcdefghijklmnopqrst   x", {"abcdefghijklmnopqrst   ", "x"}},
        BreakCase{"OverlongWordBreaksByCharacter", u"abcdefghijklmnopqrstuvw", {"abcdefghijklmnopqrst", "uvw"}},
        BreakCase{"LatinAfterIdeographsBreaksBeforeTheWord", u"一二三四五六七八九abcd",
                  {"一二三四五六七八九", "abcd"}},
        BreakCase{"SurrogatePairIsOneFullWidthCharacter",
                  u"一二三四五六七八九\U00020000\U00020001", {"一二三四五六七八九\U00020000", "\U00020001"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without hanging punctuation, no closing or pause mark starts a line and no opening mark ends
// one: the character before the break goes along to the next line.
INSTANTIATE_TEST_SUITE_P(
    LineStartAndEndRules, LineBreaks,
    ::testing::Values(
        BreakCase{"CommaTakesTheLastIdeographAlong", u"一二三四五六七八九十，甲", {"一二三四五六七八九", "十，甲"}, 0},
        BreakCase{"TheCarriedIdeographKeepsItsWidth", u"一二三四五六七八九十，甲乙丙丁戊己庚辛壬",
                  {"一二三四五六七八九", "十，甲乙丙丁戊己庚辛", "壬"}, 0},
        BreakCase{"TwoClosingMarksCarryOneIdeograph", u"一二三四五六七八九十。”", {"一二三四五六七八九", "十。”"}, 0},
        BreakCase{"HalfWidthClosingMarkToo", u"一二三四五六七八九十)", {"一二三四五六七八九", "十)"}, 0},
        BreakCase{"OpeningMarkMovesToTheNextLine", u"一二三四五六七八九（十）", {"一二三四五六七八九", "（十）"}, 0},
        BreakCase{"OpeningThenClosingCarriesOneMore", u"一二三四五六七八“十”。", {"一二三四五六七八", "“十”。"}, 0},
        BreakCase{"ClosingAfterAnOpeningStillBreaksBeforeTheOpening", u"一二三四五六七八九【】",
                  {"一二三四五六七八九", "【】"}, 0},
        BreakCase{"OnlyClosingMarksBreakWhereTheyOverflow", u"，，，，，，，，，，，", {"，，，，，，，，，，", "，"}, 0},
        BreakCase{"SignsOfWordsListsToo", u"一二三四五六七八九十％", {"一二三四五六七八九", "十％"}, 0},
        BreakCase{"RulesOffBreakAnywhere", u"一二三四五六七八九十，甲", {"一二三四五六七八九十", "，甲"}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With hanging punctuation (the default), one pause mark (、。，．) stands past the right indent
// instead of taking the character before it along; closing marks, signs and a second mark do not
// hang.
INSTANTIATE_TEST_SUITE_P(
    HangingPunctuation, LineBreaks,
    ::testing::Values(
        BreakCase{"CommaHangs", u"一二三四五六七八九十，甲", {"一二三四五六七八九十，", "甲"}},
        BreakCase{"FullStopHangs", u"一二三四五六七八九十。甲", {"一二三四五六七八九十。", "甲"}},
        BreakCase{"ColonHangs", u"一二三四五六七八九十：甲", {"一二三四五六七八九十：", "甲"}},
        BreakCase{"QuestionMarkHangs", u"一二三四五六七八九十？甲", {"一二三四五六七八九十？", "甲"}},
        BreakCase{"ClosingBracketDoesNotHang", u"一二三四五六七八九十）", {"一二三四五六七八九", "十）"}},
        BreakCase{"OnlyOneMarkHangs", u"一二三四五六七八九十。”", {"一二三四五六七八九", "十。”"}},
        BreakCase{"PercentSignDoesNotHang", u"一二三四五六七八九十％", {"一二三四五六七八九", "十％"}},
        BreakCase{"AMarkThatFitsDoesNotHang", u"一二三四五六七八九，十", {"一二三四五六七八九，", "十"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaking, CharacterSpacingAndScalingChangeHowManyCharactersFit) {
  struct Case {
    float spacing;
    int scaling;
    std::size_t firstLine;
  };
  // Ten 10-point ideographs fill the 100-point line; spacing is added after every character.
  for (const Case& c : {Case{0, 100, 10}, Case{1, 100, 9}, Case{-2, 100, 12}, Case{0, 50, 20}, Case{0, 200, 5},
                        Case{2.5f, 50, 13}}) {
    Story story;
    auto& paragraph = story.Add(std::u16string(30, u'字'));
    paragraph.runs = {{31, 10, c.spacing, c.scaling}};
    const auto layout = story.Layout();
    EXPECT_EQ(layout.pages[0].lines[0].text.size(), c.firstLine) << "spacing " << c.spacing << " scaling " << c.scaling;
  }
}

TEST(LineBreaking, LinesTileTheParagraphWithTheMarkOnTheLast) {
  Story story;
  story.Add(u"一二");
  story.Add(u"一二三四五六七八九十甲");
  const auto lines = story.Layout().pages[0].lines;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].end, 3);
  EXPECT_EQ(lines[1].start, 3);
  EXPECT_EQ(lines[1].end, 13);
  EXPECT_EQ(lines[2].start, 13);
  EXPECT_EQ(lines[2].end, 15);  // behind the second paragraph's mark
}

TEST(LineBreaking, LargestFontOnTheLineSetsItsHeightAndTheMarkCounts) {
  Story story;
  auto& mixed = story.Add(u"一二三四五六七八九十甲");
  mixed.runs = {{3, 10}, {1, 20}, {7, 10}, {1, 10}};  // "四" at 20 points, on the first line
  auto& bigMark = story.Add(u"一二");
  bigMark.runs = {{2, 10}, {1, 20}};
  story.Add(u"", 16);
  const auto lines = story.Layout().pages[0].lines;
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(unicode::ToUtf8(lines[0].text), "一二三四五六七八九");  // the big character is wider
  EXPECT_FLOAT_EQ(lines[0].height, 26);
  EXPECT_FLOAT_EQ(lines[1].height, 13);
  EXPECT_FLOAT_EQ(lines[2].height, 26);
  EXPECT_FLOAT_EQ(lines[3].height, 1.3f * 16);
  EXPECT_FLOAT_EQ(lines[3].fontSize, 16);
  EXPECT_EQ(lines[3].end - lines[3].start, 1);
}

struct PlacementCase {
  const char* name;
  docmodel::ParagraphFormatValues format;
  std::u16string text;
  std::vector<float> lefts, widths;  // per line, points from the page's left edge
};

docmodel::ParagraphFormatValues Format(void (*edit)(docmodel::ParagraphFormatValues&)) {
  docmodel::ParagraphFormatValues format;
  edit(format);
  return format;
}

class LinePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(LinePlacement, FollowsIndentsAndAlignment) {
  Story story;
  story.Add(GetParam().text).format = GetParam().format;
  std::vector<float> lefts, widths;
  const auto layout = story.Layout();
  for (const auto& line : layout.pages[0].lines) {
    lefts.push_back(line.left);
    widths.push_back(line.width);
  }
  EXPECT_EQ(lefts, GetParam().lefts);
  EXPECT_EQ(widths, GetParam().widths);
}

// The text box starts 40 points from the page's edge and is 100 wide.
INSTANTIATE_TEST_SUITE_P(
    IndentsAndAlignment, LinePlacement,
    ::testing::Values(
        PlacementCase{"PointIndents", Format([](auto& f) { f.leftIndent = 10; f.rightIndent = 10; f.firstLineIndent = 20; }),
                      u"一二三四五六七八九十", {70, 50}, {60, 40}},
        PlacementCase{"CharacterUnitsWinOverPoints",
                      Format([](auto& f) { f.firstLineIndent = 50; f.characterUnitFirstLineIndent = 2; }),
                      u"一二三四五六七八九十", {60, 40}, {80, 20}},
        PlacementCase{"HangingIndent", Format([](auto& f) { f.leftIndent = 20; f.characterUnitFirstLineIndent = -2; }),
                      u"一二三四五六七八九十甲", {40, 60}, {100, 10}},
        PlacementCase{"Centred", Format([](auto& f) { f.alignment = 1; }), u"一二", {80}, {20}},
        PlacementCase{"Right", Format([](auto& f) { f.alignment = 2; f.rightIndent = 10; }), u"一二", {110}, {20}},
        PlacementCase{"JustifiedWidensAllButTheLastLine", Format([](auto& f) { f.alignment = 3; }),
                      u"abcdefghij klmnopqrstu", {40, 40}, {100, 55}},
        PlacementCase{"CentredIgnoresTrailingSpaces", Format([](auto& f) { f.alignment = 1; }), u"ab  ", {85}, {10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FitTextWidth, SqueezesTheParagraphOntoOneLine) {
  Story story;
  auto& fitted = story.Add(u"一二三四五六七八九十甲乙丙丁戊");
  fitted.fitTextWidth = 90;
  fitted.format.alignment = 1;
  const auto layout = story.Layout();
  ASSERT_EQ(layout.pages[0].lines.size(), 1u);
  EXPECT_FLOAT_EQ(layout.pages[0].lines[0].width, 90);
  EXPECT_FLOAT_EQ(layout.pages[0].lines[0].left, 45);
}

TEST(FitTextWidth, WiderThanTheLineIsIgnored) {
  Story story;
  auto& fitted = story.Add(u"一二三四五六七八九十甲乙");
  fitted.fitTextWidth = 90;
  fitted.format.leftIndent = 20;  // leaves 80 points
  EXPECT_EQ(story.Layout().pages[0].lines.size(), 2u);
}

TEST(LineBreaking, RunsThatDoNotCoverTheTextAreRefusedNamingTheParagraph) {
  Story story;
  story.Add(u"一二");
  story.Add(u"一二").runs = {{2, 10}};  // the mark is missing
  try {
    story.Layout();
    FAIL() << "expected invalid_argument";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("paragraph 2"), std::string::npos) << error.what();
  }
}

}  // namespace
