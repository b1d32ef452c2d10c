// Manual breaks inside a paragraph: a page break and a column break (one column) end the line and
// move what follows to a new page; a text-wrapping break ends the line. A line of the small page
// holds ten 10-point CJK characters, a page ten lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallPage.h"

namespace {

using pagination_test::Shape;
using pagination_test::Story;

struct ManualBreakCase {
  const char* name;
  std::vector<std::u16string> paragraphs;
  const char* shape;
  std::vector<std::u16string> lines;  // each line's text, page after page
};

class ManualBreaks : public ::testing::TestWithParam<ManualBreakCase> {};

TEST_P(ManualBreaks, EndTheLineAndThePage) {
  Story story;
  for (const auto& text : GetParam().paragraphs) story.Add(text).format.widowControl = 0;
  const auto layout = story.Layout();
  EXPECT_EQ(Shape(layout), GetParam().shape);
  std::vector<std::u16string> lines;
  for (const auto& page : layout.pages)
    for (const auto& line : page.lines) lines.push_back(line.text);
  EXPECT_EQ(lines, GetParam().lines);
}

const std::u16string kFullLine(10, u'字');

INSTANTIATE_TEST_SUITE_P(
    Breaks, ManualBreaks,
    ::testing::Values(
        ManualBreakCase{"PageBreakContinuesTheParagraphOnTheNextPage", {u"第一页\f第二页"}, "1:1 / 1:1", {u"第一页\f", u"第二页"}},
        ManualBreakCase{"ColumnBreakInOneColumnIsAPageBreak", {u"第一页\u000E第二页"}, "1:1 / 1:1", {u"第一页\u000E", u"第二页"}},
        ManualBreakCase{"TextWrappingBreakEndsTheLine", {u"第一行\v第二行"}, "1:2", {u"第一行\v", u"第二行"}},
        ManualBreakCase{"PageBreakAtTheEndKeepsTheMarkOnItsPage", {u"一\f", u"二"}, "1:1 / 2:1", {u"一\f", u"二"}},
        ManualBreakCase{"TextWrappingBreakAtTheEndPutsTheMarkOnALineOfItsOwn", {u"一\v", u"二"}, "1:2 2:1", {u"一\v", u"", u"二"}},
        ManualBreakCase{"BreakAfterAFullLineTakesNoWidth", {kFullLine + u"\v二"}, "1:2", {kFullLine + u"\v", u"二"}},
        ManualBreakCase{"BreaksInARowEachEndALine", {u"一\v\v二"}, "1:3", {u"一\v", u"\v", u"二"}},
        ManualBreakCase{"PageBreakOnAFullPageStartsOneNewPage",
                  {kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + u"字\f二"},
                  "1:10 / 1:1",
                  {kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, u"字\f", u"二"}},
        ManualBreakCase{"ALineOfNothingButABreakEndsAFullPage",
                  {kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + kFullLine + kFullLine, u"\f二"},
                  "1:10 2:1 / 2:1",
                  {kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, kFullLine, u"\f", u"二"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManualBreak, ThePageAfterABreakStartsAtTheTextAfterIt) {
  Story story;
  story.Add(u"甲");
  story.Add(u"第一页\f第二页");  // offsets 2..9
  const auto layout = story.Layout();
  ASSERT_EQ(layout.pages.size(), 2u);
  EXPECT_EQ(layout.PageStart(2), 6);
  EXPECT_EQ(layout.PageOf(5), 1) << "the break stays on the first page";
  EXPECT_EQ(docmodel::CountPages(story.input), 2);
}

}  // namespace
