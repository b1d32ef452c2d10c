// Where pages break: the filled page, page breaks before, keeps and widow control. A page of
// the small fixture holds ten single-spaced lines.

#include <gtest/gtest.h>

#include <functional>

#include "SmallPage.h"

namespace {

using pagination_test::Shape;
using pagination_test::Story;
using ParagraphFormat = docmodel::ParagraphFormatValues;

struct PageCase {
  const char* name;
  std::function<void(Story&)> build;
  const char* shape;
};

class PageBreaks : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageBreaks, SplitTheStory) {
  Story story;
  GetParam().build(story);
  const auto layout = story.Layout();
  EXPECT_EQ(Shape(layout), GetParam().shape);
  ASSERT_FALSE(layout.pages.empty());
  for (const auto& page : layout.pages) {
    if (!page.lines.empty()) {
      EXPECT_EQ(page.start, page.lines.front().start);
    }
  }
}

auto Lines(std::vector<int> counts) {
  return [counts](Story& story) {
    for (int count : counts) story.AddFiller(count);
  };
}

// Adds the fillers, then the paragraphs edited by `edit`, each of the given line count.
auto Then(std::vector<int> fillers, std::vector<std::pair<int, void (*)(ParagraphFormat&)>> paragraphs) {
  return [fillers, paragraphs](Story& story) {
    for (int count : fillers) story.AddFiller(count);
    for (const auto& [lines, edit] : paragraphs) edit(story.AddLines(lines).format);
  };
}

void Plain(ParagraphFormat&) {}
void PlainFree(ParagraphFormat& f) { f.widowControl = 0; }
void Widow(ParagraphFormat& f) { f.widowControl = -1; }
void NoWidow(ParagraphFormat& f) { f.widowControl = 0; }
void KeepNext(ParagraphFormat& f) { f.widowControl = 0; f.keepWithNext = -1; }
void KeepNextWidow(ParagraphFormat& f) { f.keepWithNext = -1; }
void KeepNextTogether(ParagraphFormat& f) { f.widowControl = 0; f.keepWithNext = -1; f.keepTogether = -1; }
void KeepNextTogetherWidow(ParagraphFormat& f) { f.keepWithNext = -1; f.keepTogether = -1; }
void Together(ParagraphFormat& f) { f.widowControl = 0; f.keepTogether = -1; }
void BreakBefore(ParagraphFormat& f) { f.widowControl = 0; f.pageBreakBefore = -1; }

INSTANTIATE_TEST_SUITE_P(
    Filling, PageBreaks,
    ::testing::Values(PageCase{"ExactlyFullPage", Lines({4, 6}), "1:4 2:6"},
                      PageCase{"OneLineTooMany", Lines({4, 7}), "1:4 2:6 / 2:1"},
                      PageCase{"EmptyStory", [](Story&) {}, ""},
                      PageCase{"SeveralPages", Lines({25}), "1:10 / 1:10 / 1:5"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    PageBreakBefore, PageBreaks,
    ::testing::Values(PageCase{"StartsANewPage", Then({3}, {{2, BreakBefore}}), "1:3 / 2:2"},
                      PageCase{"NoBlankFirstPage", Then({}, {{2, BreakBefore}, {1, PlainFree}}), "1:2 2:1"},
                      PageCase{"NoBlankPageAfterAFullPage", Then({10}, {{2, BreakBefore}}), "1:10 / 2:2"},
                      PageCase{"WinsOverKeepWithNext", Then({3}, {{1, KeepNext}, {2, BreakBefore}}),
                               "1:3 2:1 / 3:2"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    KeepWithNext, PageBreaks,
    ::testing::Values(
        PageCase{"StaysWithTheNextParagraph", Then({9}, {{1, KeepNext}, {1, PlainFree}}), "1:9 / 2:1 3:1"},
        PageCase{"ChainMovesTogether", Then({7}, {{1, KeepNext}, {1, KeepNext}, {1, KeepNext}, {2, PlainFree}}),
                 "1:7 / 2:1 3:1 4:1 5:2"},
        PageCase{"OnlyTheFirstLineOfTheNextIsNeeded", Then({7}, {{1, KeepNext}, {5, PlainFree}}),
                 "1:7 2:1 3:2 / 3:3"},
        PageCase{"OnlyTheLastLineOfAFreeParagraphIsKept", Then({6}, {{4, KeepNext}, {1, PlainFree}}),
                 "1:6 2:3 / 2:1 3:1"},
        PageCase{"WithWidowControlTheNextKeepsTwoLines", Then({7}, {{1, KeepNext}, {3, Widow}}),
                 "1:7 / 2:1 3:3"},
        PageCase{"LastParagraphHasNoNext", Then({9}, {{1, KeepNext}}), "1:9 2:1"},
        PageCase{"ChainLongerThanAPageBreaksAtTheLastPlace",
                 Then({2}, {{4, KeepNextTogether}, {4, KeepNextTogether}, {4, KeepNextTogether}, {1, PlainFree}}),
                 "1:2 / 2:4 3:4 4:2 / 4:2 5:1"},
        PageCase{"ChainFromTheStoryStart", Then({}, {{6, KeepNextTogether}, {6, KeepNextTogether}, {1, PlainFree}}),
                 "1:6 2:4 / 2:2 3:1"},
        PageCase{"LongChainStillHonoursWidowControl",
                 Then({2}, {{1, KeepNextWidow}, {5, KeepNextTogetherWidow}, {5, KeepNextTogetherWidow}, {1, Plain}}),
                 "1:2 / 2:1 3:5 4:3 / 4:2 5:1"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    KeepTogether, PageBreaks,
    ::testing::Values(PageCase{"MovesWhole", Then({7}, {{4, Together}}), "1:7 / 2:4"},
                      PageCase{"FitsTheRestOfThePage", Then({6}, {{4, Together}}), "1:6 2:4"},
                      PageCase{"LongerThanAPageStartsAPageThenSplits", Then({3}, {{12, Together}}),
                               "1:3 / 2:10 / 2:2"}),
    [](const auto& info) { return std::string(info.param.name); });

// With widow control a paragraph split by a page break keeps at least two lines on each page.
INSTANTIATE_TEST_SUITE_P(
    WidowControl, PageBreaks,
    ::testing::Values(PageCase{"LoneFirstLineMoves", Then({9}, {{2, Widow}}), "1:9 / 2:2"},
                      PageCase{"LoneFirstLineAllowedWhenOff", Then({9}, {{2, NoWidow}}), "1:9 2:1 / 2:1"},
                      PageCase{"ThreeLinesCannotSplit", Then({8}, {{3, Widow}}), "1:8 / 2:3"},
                      PageCase{"LoneLastLinePullsOneMore", Then({7}, {{4, Widow}}), "1:7 2:2 / 2:2"},
                      PageCase{"LoneLastLineAllowedWhenOff", Then({7}, {{4, NoWidow}}), "1:7 2:3 / 2:1"},
                      PageCase{"ParagraphOverThreePages", Then({}, {{21, Widow}}), "1:10 / 1:9 / 1:2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageBreaking, TextBoxLowerThanALineStillPlacesOneLinePerPage) {
  Story story;
  story.input.page.pageHeight = 105;  // 5 points of text height
  story.AddFiller(3);
  EXPECT_EQ(Shape(story.Layout()), "1:1 / 1:1 / 1:1");
}

TEST(PageBreaking, ReportsThePageOfEachParagraphAndOffset) {
  Story story;
  story.AddFiller(8);       // offsets 0..80, mark at 80
  story.AddLines(4);        // 81..121: two lines on page 1, two on page 2 (offset 101)
  story.Add(u"尾");         // 122..123
  story.Add(u"").format.pageBreakBefore = -1;  // 124, page 3
  const auto layout = story.Layout();
  ASSERT_EQ(layout.pages.size(), 3u);
  EXPECT_EQ(layout.paragraphPage, (std::vector<int>{1, 1, 2, 3}));
  struct Case {
    int offset, page;
  };
  for (const Case& c : {Case{-5, 1}, Case{0, 1}, Case{100, 1}, Case{101, 2}, Case{123, 2}, Case{124, 3},
                        Case{1000, 3}}) {
    EXPECT_EQ(layout.PageOf(c.offset), c.page) << "offset " << c.offset;
  }
  struct Start {
    int number, offset;
  };
  for (const Start& c : {Start{0, 0}, Start{1, 0}, Start{2, 101}, Start{3, 124}, Start{9, 124}}) {
    EXPECT_EQ(layout.PageStart(c.number), c.offset) << "page " << c.number;
  }
  EXPECT_EQ(layout.pages[1].number, 2);
  EXPECT_FLOAT_EQ(layout.pages[1].height, 230);
}

}  // namespace
