// Word's typography for Chinese text that changes where lines break: the space between Asian text
// and Latin letters or digits, the character grid, Latin fonts' own widths and line heights, and
// the gutter at the top of the page.

#include <gtest/gtest.h>

#include "SmallPage.h"
#include "docmodel/layout/LatinFonts.h"
#include "unicode/Utf.h"

namespace {

using pagination_test::Story;

TEST(AutoSpace, AQuarterOfTheSizeBetweenAsianTextAndLatinLettersOrDigits) {
  struct Case {
    std::u16string text;
    int alpha, digit;  // the paragraph's two switches
    float width;       // of the line, 10-point characters
  };
  for (const Case& c : {Case{u"字a", -1, -1, 17.5f}, Case{u"a字", -1, -1, 17.5f}, Case{u"字a", 0, -1, 15},
                        Case{u"字1", -1, -1, 17.5f}, Case{u"字1", -1, 0, 15}, Case{u"字 a", -1, -1, 20},
                        Case{u"，a", -1, -1, 15}, Case{u"字12字", -1, -1, 35}}) {
    SCOPED_TRACE(unicode::ToUtf8(c.text));
    Story story;
    auto& paragraph = story.Add(c.text);
    paragraph.format.addSpaceBetweenFarEastAndAlpha = c.alpha;
    paragraph.format.addSpaceBetweenFarEastAndDigit = c.digit;
    EXPECT_FLOAT_EQ(story.Layout().pages[0].lines[0].width, c.width);
  }
}

TEST(CharacterGrid, EveryFullWidthCharacterTakesThePitchOfCharsLine) {
  struct Case {
    int layoutMode;
    int disableLineHeightGrid;
    std::size_t perLine;  // ideographs on the first line
  };
  // 100 points for 8 characters: a 12.5-point pitch, 2.5 more than the 10-point Normal size.
  for (const Case& c : {Case{1, 0, 8}, Case{3, 0, 8}, Case{2, 0, 10}, Case{0, 0, 10}, Case{1, -1, 10}}) {
    SCOPED_TRACE(c.layoutMode);
    Story story;
    story.input.page.layoutMode = c.layoutMode;
    story.input.page.charsLine = 8;
    story.input.page.linesPage = 10;
    story.input.normalFontSize = 10;
    story.AddLines(2).format.disableLineHeightGrid = c.disableLineHeightGrid;
    EXPECT_EQ(story.Layout().pages[0].lines[0].text.size(), c.perLine);
  }
  // Half-width characters take half the difference: 16 digits of 5 + 1.25 points fill 100.
  Story story;
  story.input.page.layoutMode = 1;
  story.input.page.charsLine = 8;
  story.input.normalFontSize = 10;
  story.Add(u"12345678901234567");
  EXPECT_EQ(story.Layout().pages[0].lines[0].text.size(), 16u);
}

TEST(LatinFonts, KnownFacesHaveTheirOwnWidthsAndNames) {
  struct Case {
    std::u16string name;
    docmodel::LatinFace face;
    double i, w;  // advances of "i" and "W" in ems (the fonts' published metrics)
  };
  for (const Case& c : {Case{u"Times New Roman", docmodel::LatinFace::TimesNewRoman, 0.278, 0.944},
                        Case{u"liberation serif", docmodel::LatinFace::TimesNewRoman, 0.278, 0.944},
                        Case{u"Arial", docmodel::LatinFace::Arial, 0.222, 0.944},
                        Case{u"Courier New", docmodel::LatinFace::CourierNew, 0.6, 0.6},
                        Case{u"Calibri", docmodel::LatinFace::Calibri, 0.229, 0.890},
                        Case{u"Cambria", docmodel::LatinFace::Cambria, 0.277, 0.889}}) {
    SCOPED_TRACE(unicode::ToUtf8(c.name));
    ASSERT_EQ(docmodel::LatinFaceOf(c.name), c.face);
    EXPECT_NEAR(docmodel::LatinAdvance(c.face, false, u'i'), c.i, 0.001);
    EXPECT_NEAR(docmodel::LatinAdvance(c.face, false, u'W'), c.w, 0.001);
  }
  EXPECT_EQ(docmodel::LatinFaceOf(u"仿宋_GB2312"), docmodel::LatinFace::None);
  EXPECT_LT(docmodel::LatinAdvance(docmodel::LatinFace::TimesNewRoman, false, u'é'), 0);  // outside the table
  EXPECT_GT(docmodel::LatinAdvance(docmodel::LatinFace::TimesNewRoman, true, u'a'),
            docmodel::LatinAdvance(docmodel::LatinFace::TimesNewRoman, false, u'a'));  // bold is wider
}

TEST(LatinFonts, LettersTakeTheirWidthsAndLinesTheFontsHeight) {
  // Thirty "i" of 10 points: 150 points at half the size, 83.3 in Times New Roman (569/2048 em).
  Story story;
  auto& paragraph = story.Add(std::u16string(30, u'i') + u" " + std::u16string(30, u'i'));
  paragraph.runs = {{62, 10, 0, 100, docmodel::LatinFace::TimesNewRoman}};
  const auto lines = story.Layout().pages[0].lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].width, 30 * 10 * 569 / 2048.0, 0.01);
  EXPECT_NEAR(lines[0].height, 11.5, 0.01);  // the font's single line, 1.15 em
  EXPECT_NEAR(lines[1].height, 11.5, 0.01);  // the mark takes its run's face's line too
}

TEST(Gutter, AtTheTopItShortensThePageNotTheLines) {
  struct Case {
    int gutterPosition;
    std::size_t perLine, linesOnPage1;
    float left;
  };
  // A 20-point gutter: at the left (0) or right (2) it narrows the lines, at the top (1) it
  // lowers the text and holds fewer lines.
  for (const Case& c : {Case{0, 8, 10, 60}, Case{1, 10, 8, 40}, Case{2, 8, 10, 40}}) {
    SCOPED_TRACE(c.gutterPosition);
    Story story;
    story.input.page.gutter = 20;
    story.input.page.gutterPosition = c.gutterPosition;
    story.AddFiller(12);
    const auto layout = story.Layout();
    EXPECT_EQ(layout.pages[0].lines[0].text.size(), c.perLine);
    EXPECT_EQ(layout.pages[0].lines.size(), c.linesOnPage1);
    EXPECT_FLOAT_EQ(layout.pages[0].lines[0].left, c.left);
    EXPECT_FLOAT_EQ(layout.pages[0].bodyTop, c.gutterPosition == 1 ? 70 : 50);
  }
}

}  // namespace
