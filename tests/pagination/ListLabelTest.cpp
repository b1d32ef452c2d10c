// A list number and the suffix after it take room at the start of the paragraph's first line.

#include <gtest/gtest.h>

#include "SmallPage.h"

namespace {

using docmodel::ListSuffix;
using pagination_test::Story;

struct LabelCase {
  const char* name;
  std::u16string number;
  ListSuffix suffix;
  int justification;
  float leftIndent, firstLineIndent;
  double firstLeft;         // the first line's text, from the text box's left edge
  std::string lineLengths;  // characters of each line
};

std::string LineLengths(const docmodel::PageLayout& layout) {
  std::string lengths;
  for (const auto& page : layout.pages)
    for (const auto& line : page.lines) lengths += (lengths.empty() ? "" : " ") + std::to_string(line.text.size());
  return lengths;
}

class ListLabels : public ::testing::TestWithParam<LabelCase> {};

// Thirty ideographs of 10 points; the text box is 100 points wide, default tab stops every 36.
TEST_P(ListLabels, TakeRoomOnTheFirstLine) {
  const LabelCase& c = GetParam();
  Story story;
  auto& paragraph = story.Add(std::u16string(30, u'字'));
  paragraph.format.leftIndent = c.leftIndent;
  paragraph.format.firstLineIndent = c.firstLineIndent;
  docmodel::ListLabel label;
  label.text = c.number;
  label.font.fontSize = 10;
  label.suffix = c.suffix;
  label.justification = c.justification;
  label.defaultTabStop = 36;
  paragraph.label = label;
  const auto layout = story.Layout();
  EXPECT_EQ(LineLengths(layout), c.lineLengths);
  EXPECT_DOUBLE_EQ(layout.pages[0].lines[0].left, 40 + c.firstLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Suffixes, ListLabels,
    ::testing::Values(
        // "1." is ten points wide and ends before the hanging indent: the tab goes there.
        LabelCase{"TabToTheHangingIndent", u"1.", ListSuffix::Tab, 0, 20, -20, 20, "8 8 8 6"},
        // Without a hanging indent the tab goes to the next default tab stop.
        LabelCase{"TabToTheNextDefaultStop", u"1.", ListSuffix::Tab, 0, 0, 0, 36, "6 10 10 4"},
        // A number past the hanging indent tabs on to the next default stop.
        LabelCase{"TabPastTheHangingIndent", u"（十一）", ListSuffix::Tab, 0, 20, -20, 72, "2 8 8 8 4"},
        LabelCase{"SpaceAfterTheNumber", u"一、", ListSuffix::Space, 0, 0, 0, 25, "7 10 10 3"},
        LabelCase{"NothingAfterTheNumber", u"一、", ListSuffix::Nothing, 0, 0, 0, 20, "8 10 10 2"},
        // Right-aligned at the indent, the number stands left of it and takes no room there.
        LabelCase{"RightAlignedNumberHangsLeft", u"一、", ListSuffix::Nothing, 2, 20, 0, 20, "8 8 8 6"},
        LabelCase{"CentredNumber", u"一、", ListSuffix::Nothing, 1, 20, 0, 30, "7 8 8 7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListLabelFont, ItsSizeMakesTheFirstLineHigher) {
  Story story;
  auto& paragraph = story.Add(u"字字");
  docmodel::ListLabel label;
  label.text = u"1";
  label.font.fontSize = 20;
  label.suffix = ListSuffix::Nothing;
  paragraph.label = label;
  const auto layout = story.Layout();
  EXPECT_DOUBLE_EQ(layout.pages[0].lines[0].height, 26);  // a single line of 20 points
  EXPECT_DOUBLE_EQ(layout.pages[0].lines[0].left, 40 + 10);
}

}  // namespace
