// Line heights, paragraph spacing and the document grid, seen in where lines sit on the page.

#include <gtest/gtest.h>

#include "SmallPage.h"

namespace {

using pagination_test::Shape;
using pagination_test::Story;

struct SpacingCase {
  const char* name;
  int rule;
  float lineSpacing;
  float fontSize;
  float linesPage;  // > 0 turns the line grid on
  float height;
};

class LineSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(LineSpacing, GivesTheLineHeight) {
  const SpacingCase& c = GetParam();
  Story story;
  if (c.linesPage > 0) {
    story.input.page.layoutMode = 2;
    story.input.page.linesPage = c.linesPage;
  }
  auto& paragraph = story.Add(u"一二", c.fontSize);
  paragraph.format.lineSpacingRule = c.rule;
  paragraph.format.lineSpacing = c.lineSpacing;
  story.Add(u"一二");
  const auto layout = story.Layout();
  const auto& lines = layout.pages[0].lines;
  EXPECT_FLOAT_EQ(lines[0].height, c.height);
  EXPECT_FLOAT_EQ(lines[1].top - lines[0].top, c.height);
}

// The text box is 130 points high: a grid of 10 lines has a 13-point pitch, one of 13 lines 10.
INSTANTIATE_TEST_SUITE_P(
    Rules, LineSpacing,
    ::testing::Values(SpacingCase{"Single", 0, 12, 10, 0, 13}, SpacingCase{"OneAndAHalf", 1, 12, 10, 0, 19.5f},
                      SpacingCase{"Double", 2, 12, 10, 0, 26}, SpacingCase{"AtLeastRaises", 3, 20, 10, 0, 20},
                      SpacingCase{"AtLeastKeepsTheNaturalHeight", 3, 5, 10, 0, 13},
                      SpacingCase{"ExactlyIgnoresTheFont", 4, 7, 20, 0, 7},
                      SpacingCase{"MultipleOfSingle", 5, 18, 10, 0, 19.5f},
                      SpacingCase{"GridPitchHoldsTheLine", 0, 12, 10, 10, 13},
                      SpacingCase{"GridTakesWholePitches", 0, 12, 10, 13, 20},
                      SpacingCase{"GridDoubleIsTwoPitchesForALineThatFitsThem", 2, 12, 10, 13, 20},
                      SpacingCase{"GridOneAndAHalfHoldsALineTallerThanAPitch", 1, 12, 10, 13, 15},
                      SpacingCase{"GridDoubleOfALineTallerThanItsSlotAddsAPitchToItsOwn", 2, 12, 20, 13, 40},
                      SpacingCase{"GridLargeFontTakesThreePitches", 0, 12, 20, 13, 30},
                      SpacingCase{"GridLeavesExactlyAlone", 4, 7, 10, 13, 7},
                      SpacingCase{"GridMultipleScalesThePitch", 5, 18, 10, 10, 19.5f},
                      SpacingCase{"GridAtLeastIsNotRoundedToPitches", 3, 15, 10, 13, 15},
                      SpacingCase{"GridAtLeastKeepsTheNaturalHeight", 3, 12, 10, 13, 13},
                      SpacingCase{"GridAtLeastTakesOnePitch", 3, 5, 5, 13, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines snap under every grid type (linesAndChars, lines, snapToChars), never without a type or
// without lines per page.
TEST(LineSpacing, GridSnapsUnderEveryTypeWithLines) {
  struct Case {
    int mode;
    float linesPage;
    float height;
  };
  for (const Case& c : {Case{0, 13, 13}, Case{1, 0, 13}, Case{1, 13, 20}, Case{2, 13, 20}, Case{3, 13, 20}}) {
    Story story;
    story.input.page.layoutMode = c.mode;
    story.input.page.linesPage = c.linesPage;
    story.Add(u"一二");
    EXPECT_FLOAT_EQ(story.Layout().pages[0].lines[0].height, c.height) << "layout mode " << c.mode << ", " << c.linesPage << " lines";
  }
}

TEST(LineSpacing, ExactAndMultipleDecideHowManyLinesFillAPage) {
  struct Case {
    int rule;
    float lineSpacing;
    const char* shape;
  };
  for (const Case& c : {Case{4, 13, "1:10 / 1:1"}, Case{4, 14, "1:9 / 1:2"}, Case{5, 24, "1:5 / 1:5 / 1:1"},
                        Case{5, 6, "1:11"}}) {
    Story story;
    auto& paragraph = story.AddFiller(11);
    paragraph.format.lineSpacingRule = c.rule;
    paragraph.format.lineSpacing = c.lineSpacing;
    EXPECT_EQ(Shape(story.Layout()), c.shape) << "rule " << c.rule << " spacing " << c.lineSpacing;
  }
}

TEST(ParagraphSpacing, AddsBeforeAndAfterWithoutCollapsing) {
  Story story;
  story.Add(u"一").format.spaceAfter = 4;
  story.Add(u"二").format.spaceBefore = 6;
  const auto layout = story.Layout();
  const auto& lines = layout.pages[0].lines;
  EXPECT_FLOAT_EQ(lines[0].top, 50);
  EXPECT_FLOAT_EQ(lines[1].top, 50 + 13 + 4 + 6);
}

TEST(ParagraphSpacing, LineUnitsWinOverPointsAndFollowTheGrid) {
  struct Case {
    float linesPage;
    float expectedGap;
  };
  // Without the grid a line unit is a 12-point line (15.6); with a 13-line grid it is 10 points.
  for (const Case& c : {Case{0, 15.6f}, Case{13, 10}}) {
    Story story;
    if (c.linesPage > 0) {
      story.input.page.layoutMode = 1;
      story.input.page.linesPage = c.linesPage;
    }
    auto& first = story.Add(u"一");
    first.format.lineUnitAfter = 0.5f;
    first.format.spaceAfter = 100;
    auto& second = story.Add(u"二");
    second.format.lineUnitBefore = 0.5f;
    const auto layout = story.Layout();
    const auto& lines = layout.pages[0].lines;
    EXPECT_FLOAT_EQ(lines[1].top - lines[0].top - lines[0].height, c.expectedGap) << "lines " << c.linesPage;
  }
}

// Space before is dropped at the top of a page that a natural break started, kept on the first
// page and after a page break before.
TEST(ParagraphSpacing, SpaceBeforeAtThePageTop) {
  Story story;
  story.Add(u"一").format.spaceBefore = 6;
  story.AddFiller(8);
  story.Add(u"二").format.spaceBefore = 6;  // 6 + 13 no longer fits after 117 points
  story.Add(u"三").format.pageBreakBefore = -1;
  story.input.paragraphs.back().format.spaceBefore = 6;
  const auto layout = story.Layout();
  EXPECT_EQ(Shape(layout), "1:1 2:8 / 3:1 / 4:1");
  EXPECT_FLOAT_EQ(layout.pages[0].lines[0].top, 56);
  EXPECT_FLOAT_EQ(layout.pages[1].lines[0].top, 50);
  EXPECT_FLOAT_EQ(layout.pages[2].lines[0].top, 56);
}

TEST(ParagraphSpacing, SpaceAfterMayRunPastThePageBottom) {
  Story story;
  story.AddFiller(9);
  story.Add(u"末").format.spaceAfter = 30;
  story.Add(u"次");
  EXPECT_EQ(Shape(story.Layout()), "1:9 2:1 / 3:1");
}

}  // namespace
