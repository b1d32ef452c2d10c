// Headers and footers that do not fit in their margins push the body text. On the small page a
// 10-point header or footer line is 13 points high, and the margins are 50 points.

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "SmallPage.h"

namespace {

using pagination_test::Shape;
using pagination_test::Story;

// One header or footer paragraph of `lines` lines of 10-point text.
docmodel::LayoutStory Band(int lines) {
  static std::deque<std::u16string> texts;  // what the bands view, kept for the whole run
  docmodel::LayoutParagraph paragraph;
  paragraph.text = texts.emplace_back(static_cast<std::size_t>(lines) * 10, u'字');
  paragraph.runs = {{static_cast<int>(paragraph.text.size()) + 1, 10}};
  return {paragraph};
}

struct RoomCase {
  const char* name;
  std::function<void(docmodel::LayoutInput&)> setup;
  const char* shape;  // of 25 free lines
};

class HeaderFooterRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(HeaderFooterRoom, DecidesTheLinesOfEachPage) {
  Story story;
  story.AddFiller(25);
  GetParam().setup(story.input);
  EXPECT_EQ(Shape(story.Layout()), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, HeaderFooterRoom,
    ::testing::Values(
        RoomCase{"NoneTakeNoRoom", [](auto&) {}, "1:10 / 1:10 / 1:5"},
        // Distances far past the margins push nothing when there is no header or footer.
        RoomCase{"DistancesWithoutBandsPushNothing",
                 [](auto& in) { in.page.headerDistance = in.page.footerDistance = 80; }, "1:10 / 1:10 / 1:5"},
        RoomCase{"HeaderEndingOnTheMarginFits",
                 [](auto& in) { in.page.headerDistance = 37, in.headers[0] = Band(1); }, "1:10 / 1:10 / 1:5"},
        RoomCase{"HeaderPastTheMarginPushesTheBody",
                 [](auto& in) { in.page.headerDistance = 37.5f, in.headers[0] = Band(1); }, "1:9 / 1:9 / 1:7"},
        RoomCase{"FooterPastTheMarginPushesTheBody",
                 [](auto& in) { in.page.footerDistance = 38, in.footers[0] = Band(1); }, "1:9 / 1:9 / 1:7"},
        RoomCase{"TallerFooterTakesMore",
                 [](auto& in) { in.page.footerDistance = 30, in.footers[0] = Band(3); }, "1:8 / 1:8 / 1:8 / 1:1"},
        RoomCase{"FirstPageHeaderOnlyOnPageOne",
                 [](auto& in) {
                   in.page.differentFirstPageHeaderFooter = -1;
                   in.page.headerDistance = 40;
                   in.headers[1] = Band(2);
                 },
                 "1:8 / 1:10 / 1:7"},
        RoomCase{"EvenPagesFooterOnlyOnEvenPages",
                 [](auto& in) {
                   in.page.oddAndEvenPagesHeaderFooter = -1;
                   in.page.footerDistance = 40;
                   in.footers[2] = Band(2);
                 },
                 "1:10 / 1:8 / 1:7"},
        RoomCase{"MissingEvenPagesFallBackToThePrimary",
                 [](auto& in) {
                   in.page.oddAndEvenPagesHeaderFooter = -1;
                   in.page.footerDistance = 40;
                   in.footers[2] = Band(2);
                   in.headerFooterCount = 1;
                 },
                 "1:10 / 1:10 / 1:5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderFooterRoom, PagesReportWhereHeaderBodyAndFooterStand) {
  Story story;
  story.AddFiller(12);
  story.input.page.headerDistance = 45;
  story.input.headers[0] = Band(1);
  auto& spaced = story.input.headers[0].front();
  spaced.format.spaceAfter = 2;  // paragraph spacing is part of the header's height
  story.input.page.footerDistance = 20;
  story.input.footers[0] = Band(1);
  const auto layout = story.Layout();
  ASSERT_EQ(layout.pages.size(), 2u);
  const auto& page = layout.pages[0];
  EXPECT_FLOAT_EQ(page.headerTop, 45);
  EXPECT_FLOAT_EQ(page.headerHeight, 15);
  EXPECT_FLOAT_EQ(page.bodyTop, 60);
  EXPECT_FLOAT_EQ(page.footerHeight, 13);
  EXPECT_FLOAT_EQ(page.footerTop, 230 - 20 - 13);
  EXPECT_FLOAT_EQ(page.bodyBottom, 180) << "the footer fits in the bottom margin";
  EXPECT_FLOAT_EQ(page.lines.front().top, 60) << "the first line starts at the pushed body top";
  EXPECT_EQ(page.lines.size(), 9u);
  EXPECT_EQ(page.headerFooter, 1);
}

}  // namespace
