// Word's single line height per face: the run's faces, not its script, decide it.

#include <gtest/gtest.h>

#include <string>

#include "SmallPage.h"
#include "unicode/Utf.h"

namespace {

using pagination_test::Story;

struct FaceCase {
  const char* name;
  std::u16string ascii, eastAsian, text;
  float size;
  double height;  // points
};

class FaceLineHeight : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceLineHeight, IsTheFacesSingleLine) {
  const FaceCase& c = GetParam();
  Story story;
  auto& paragraph = story.Add(c.text, c.size);
  paragraph.runs[0].lines = docmodel::RunLinesOf(c.ascii, c.eastAsian);
  EXPECT_NEAR(story.Layout().pages[0].lines[0].height, c.height, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceLineHeight,
    ::testing::Values(
        FaceCase{"SimSunIs332Of256", u"Times New Roman", u"宋体", u"一二", 12, 15.5625},
        FaceCase{"SimHeiAtFiveAndAHalf", u"Times New Roman", u"黑体", u"一二", 10.5, 13.6171875},
        FaceCase{"FangSongGb2312AsFangSong", u"Times New Roman", u"仿宋_GB2312", u"一二", 16, 20.75},
        FaceCase{"YaHei", u"Times New Roman", u"微软雅黑", u"一二", 10.5, 10.5 * 3513 / 2048.0},
        FaceCase{"DengXian", u"DengXian", u"等线", u"一二", 10, 13.0 * 2134 / 2048},
        FaceCase{"LatinTextUnderASimSunRunTakesSimSunsLine", u"Times New Roman", u"宋体", u"ab", 12, 15.5625},
        FaceCase{"LatinOnlyRunKeepsTheLatinLine", u"Times New Roman", u"Times New Roman", u"ab", 12, 12 * 2355 / 2048.0},
        FaceCase{"CjkInALatinOnlyRunIsLinkedToSimSun", u"Times New Roman", u"Arial", u"ab一", 12, 15.5625},
        FaceCase{"UnknownEastAsianFaceIsTakenAsSimSun", u"Times New Roman", u"思源黑体 CN", u"一二", 12, 15.5625},
        FaceCase{"CalibriUnderDengXian", u"Calibri", u"等线", u"ab", 11, 11 * 1.3 * 2134 / 2048},
        FaceCase{"Calibri", u"Calibri", u"Calibri", u"ab", 11, 11 * 2500 / 2048.0},
        FaceCase{"Cambria", u"cambria", u"Cambria", u"ab", 12, 12 * 2401 / 2048.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The tallest run of a line decides it; a run that falls on the next line does not.
TEST(FaceLineHeight, TheTallestRunOfTheLineDecides) {
  Story story;
  auto& paragraph = story.Add(u"一二" + std::u16string(30, u'字'), 10);
  paragraph.runs = {{2, 10}, {static_cast<int>(paragraph.text.size()) - 1, 10}};
  paragraph.runs[0].lines = docmodel::RunLinesOf(u"Times New Roman", u"微软雅黑");
  paragraph.runs[1].lines = docmodel::RunLinesOf(u"Times New Roman", u"宋体");
  const auto layout = story.Layout();
  const auto& lines = layout.pages[0].lines;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NEAR(lines[0].height, 10 * 3513 / 2048.0, 1e-4);
  EXPECT_NEAR(lines[1].height, 12.96875, 1e-4);
}

}  // namespace
