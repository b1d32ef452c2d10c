// Each section is laid out with its own page setup, and starts as its break says.

#include <gtest/gtest.h>

#include "SmallPage.h"

namespace {

using docmodel::SectionStart;
using pagination_test::Shape;
using pagination_test::SmallPage;
using pagination_test::Story;

// The small page turned: 150 points of text a line (left margin 20), six 13-point lines a page.
docmodel::PageSetupValues Landscape() {
  docmodel::PageSetupValues page = SmallPage();
  page.pageWidth = 230;
  page.pageHeight = 180;
  page.leftMargin = 20;
  page.rightMargin = 60;
  return page;
}

struct SectionCase {
  const char* name;
  SectionStart start;
  bool landscape;
  std::string shape;
  std::vector<float> widths;  // of each page
};

class Sections : public ::testing::TestWithParam<SectionCase> {};

// Three lines of the first section, then thirty ideographs in the second.
TEST_P(Sections, StartAndLayOutWithTheirOwnSetup) {
  const SectionCase& c = GetParam();
  Story story;
  story.AddFiller(3);
  story.Add(std::u16string(30, u'字')).format.widowControl = 0;
  story.input.sections.push_back({1, c.landscape ? Landscape() : SmallPage(), c.start});
  const auto layout = story.Layout();
  EXPECT_EQ(Shape(layout), c.shape);
  std::vector<float> widths;
  for (const auto& page : layout.pages) widths.push_back(page.width);
  EXPECT_EQ(widths, c.widths);
  const auto& last = layout.pages.back();
  EXPECT_FLOAT_EQ(last.height, c.landscape ? 180 : 230);
  EXPECT_FLOAT_EQ(last.lines.back().left, c.landscape ? 20 : 40);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, Sections,
    ::testing::Values(SectionCase{"NextPageTurnedPaper", SectionStart::NextPage, true, "1:3 / 2:2", {180, 230}},
                      SectionCase{"NextPageSamePaper", SectionStart::NextPage, false, "1:3 / 2:3", {180, 180}},
                      SectionCase{"ContinuousSharesThePage", SectionStart::Continuous, false, "1:3 2:3", {180}},
                      // Paper of another size cannot share a page.
                      SectionCase{"ContinuousOnTurnedPaper", SectionStart::Continuous, true, "1:3 / 2:2", {180, 230}},
                      SectionCase{"EvenPageIsTheNextPage", SectionStart::EvenPage, false, "1:3 / 2:3", {180, 180}},
                      SectionCase{"OddPageLeavesABlankPage", SectionStart::OddPage, false, "1:3 / / 2:3", {180, 180, 180}}),
    [](const auto& info) { return std::string(info.param.name); });

// A section's pages hold as many lines as its own page does: six on the turned page.
TEST(Sections, BreakPagesAtTheirOwnHeight) {
  Story story;
  story.AddFiller(2);
  story.Add(std::u16string(8 * 15, u'字')).format.widowControl = 0;  // eight lines of the turned page
  story.input.sections.push_back({1, Landscape(), SectionStart::NextPage});
  EXPECT_EQ(Shape(story.Layout()), "1:2 / 2:6 / 2:2");
}

}  // namespace
