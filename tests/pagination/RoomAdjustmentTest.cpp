// The room adjustment: the page that holds the anchor is laid out with lines of room more or
// fewer, from the anchor's line on, each as high as that line; the other pages keep their room.
// A page of the small fixture holds ten single-spaced lines.

#include <gtest/gtest.h>

#include "SmallPage.h"

namespace {

using pagination_test::Shape;
using pagination_test::Story;

// The main-story offset of paragraph `number`'s mark (1-based), the end of its text.
int EndOf(const Story& story, int number) {
  const auto& paragraph = story.input.paragraphs[static_cast<std::size_t>(number - 1)];
  return paragraph.start + static_cast<int>(paragraph.text.size());
}

TEST(RoomAdjustment, GivesOrTakesLinesOnTheAnchorsPageOnly) {
  const struct {
    const char* name;
    std::vector<int> fillers;
    int anchorParagraph;
    int lines;
    const char* shape;
  } cases[] = {
      {"zero lines change nothing", {4, 7}, 2, 0, "1:4 2:6 / 2:1"},
      {"a full page gives its last line away", {4, 6}, 2, -1, "1:4 2:5 / 2:1"},
      // The anchor's line, tested on the page before, finds the room there.
      {"the anchor's line comes back", {4, 7}, 2, 1, "1:4 2:7"},
      {"two lines more", {4, 6, 2}, 2, 2, "1:4 2:6 3:2"},
      // Line 11 comes before the anchor's line 12: it finds the page's own room and moves on.
      {"lines above the anchor's line keep their room", {4, 8}, 2, 1, "1:4 2:6 / 2:2"},
      // Page 2 holds ten lines again after the anchor's page 1 held nine.
      {"later pages keep their room", {4, 6, 10}, 1, -1, "1:4 2:5 / 2:1 3:9 / 3:1"},
      {"earlier pages keep their room", {10, 10, 1}, 3, -1, "1:10 / 2:10 / 3:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Story story;
    for (int count : c.fillers) story.AddFiller(count);
    story.input.room = {c.lines, EndOf(story, c.anchorParagraph)};
    EXPECT_EQ(Shape(story.Layout()), c.shape);
    EXPECT_EQ(docmodel::CountPages(story.input), static_cast<int>(story.Layout().pages.size())) << "both counts agree";
  }
}

TEST(RoomAdjustment, ALineIsAsHighAsTheAnchorsLine) {
  // The anchor's paragraph is set in 20 points (26-point lines): one line less of room takes two
  // 13-point filler lines off its page.
  Story story;
  story.AddFiller(4);
  story.Add(u"大", 20).format.widowControl = 0;
  story.AddFiller(4);
  story.input.room = {-1, EndOf(story, 2)};
  EXPECT_EQ(Shape(story.Layout()), "1:4 2:1 3:2 / 3:2");
}

}  // namespace
