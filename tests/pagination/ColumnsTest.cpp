// Text columns: a section's lines fill its columns left to right before a new page starts, and
// the columns before a continuous section break are balanced.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "SmallPage.h"

namespace {

using docmodel::SectionStart;
using pagination_test::SmallPage;
using pagination_test::Story;

// Two columns 45 points wide, 10 apart: four 10-point ideographs a line, ten lines a column.
docmodel::PageSetupValues TwoColumns() {
  docmodel::PageSetupValues page = SmallPage();
  page.columns.count = 2;
  page.columns.spacing = 10;
  return page;
}

// Each line as (page, left edge, top).
std::vector<std::tuple<int, float, float>> Places(const docmodel::PageLayout& layout) {
  std::vector<std::tuple<int, float, float>> places;
  for (const auto& page : layout.pages)
    for (const auto& line : page.lines) places.emplace_back(page.number, line.left, line.top);
  return places;
}

TEST(Columns, LinesFillEachColumnThenTheNextPage) {
  Story story;
  story.input.page = TwoColumns();
  story.Add(std::u16string(100, u'字')).format.widowControl = 0;  // 25 lines of four
  const auto layout = story.Layout();
  ASSERT_EQ(layout.pages.size(), 2u);
  const auto places = Places(layout);
  ASSERT_EQ(places.size(), 25u);
  EXPECT_EQ(places[0], std::make_tuple(1, 40.f, 50.f));
  EXPECT_EQ(places[9], std::make_tuple(1, 40.f, 167.f));
  EXPECT_EQ(places[10], std::make_tuple(1, 95.f, 50.f)) << "the eleventh line tops the second column";
  EXPECT_EQ(places[20], std::make_tuple(2, 40.f, 50.f)) << "after the last column, a new page";
  for (const auto& page : layout.pages)
    for (const auto& line : page.lines) EXPECT_LE(line.width, 45.f);
}

TEST(Columns, AColumnBreakGoesOnInTheNextColumnAndAfterTheLastOnTheNextPage) {
  Story story;
  story.input.page = TwoColumns();
  story.Add(u"一\u000E二\u000E三");
  const auto places = Places(story.Layout());
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[1], std::make_tuple(1, 95.f, 50.f));
  EXPECT_EQ(places[2], std::make_tuple(2, 40.f, 50.f));
}

TEST(Columns, AreBalancedBeforeAContinuousSectionBreak) {
  Story story;
  story.input.page = TwoColumns();
  story.Add(std::u16string(24, u'字')).format.widowControl = 0;  // six lines: three in each column
  story.Add(u"下");
  story.input.sections.push_back({1, SmallPage(), SectionStart::Continuous});
  const auto layout = story.Layout();
  ASSERT_EQ(layout.pages.size(), 1u);
  const auto places = Places(layout);
  ASSERT_EQ(places.size(), 7u);
  EXPECT_EQ(places[2], std::make_tuple(1, 40.f, 76.f));
  EXPECT_EQ(places[3], std::make_tuple(1, 95.f, 50.f));
  EXPECT_EQ(places[6], std::make_tuple(1, 40.f, 89.f)) << "the next section starts below the balanced columns";
}

// A break in the section after the break stays in that section: the balanced columns above it
// stay where they are, even when a keep ties the two.
TEST(Columns, TheSectionBelowBalancedColumnsBreaksWithinItself) {
  Story story;
  story.input.page = TwoColumns();
  auto& columns = story.Add(std::u16string(16, u'字'));  // four lines: two in each column
  columns.format.widowControl = 0;
  columns.format.keepWithNext = 1;
  story.AddLines(9).format.keepTogether = 1;  // does not fit below them
  story.input.sections.push_back({1, SmallPage(), SectionStart::Continuous});
  EXPECT_EQ(pagination_test::Shape(story.Layout()), "1:4 / 2:9");
}

TEST(Columns, UnequalColumnsStandAtTheirOwnWidths) {
  Story story;
  story.input.page = SmallPage();
  story.input.page.columns = {.count = 2, .spacing = 0, .widths = {40, 50}, .spaces = {10, 0}};
  story.Add(u"一\u000E二");
  const auto places = Places(story.Layout());
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[1], std::make_tuple(1, 90.f, 50.f));
}

}  // namespace
