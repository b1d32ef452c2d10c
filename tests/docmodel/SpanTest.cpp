// Spans registered with a story: one made at another's place, one moved into a new home and
// those left over a reset of the story's content keep following every edit.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "docmodel/text/Story.h"

namespace {

using docmodel::Span;
using docmodel::Story;

struct Spans : ::testing::Test {
  docmodel::FontTable fonts;
  Story story{fonts, u"Normal"};
  Spans() { story.Reset({u"ab", u"cd", u"ef"}, {}); }  // "ab\rcd\ref\r"
};

void ExpectAt(const Span& span, int start, int end) {
  EXPECT_EQ(span.Start(), start);
  EXPECT_EQ(span.End(), end);
}

TEST_F(Spans, ASpanAtAnothersPlaceMovesOnItsOwn) {
  Span original(story, 1, 5);  // from the first paragraph into the second
  Span copy(original, false);
  ExpectAt(copy, 1, 5);
  story.Replace(0, 0, u"XY\r");  // a new paragraph in front of both
  ExpectAt(original, 4, 8);
  ExpectAt(copy, 4, 8);
  copy.Set(0, 1);
  story.Replace(7, 9, u"");  // inside the original only
  ExpectAt(original, 4, 7);
  ExpectAt(copy, 0, 1);
}

TEST_F(Spans, AMovedSpanOutlivesTheOneItWasMovedFrom) {
  auto first = std::make_unique<Span>(story, 2, 7);
  auto second = std::make_unique<Span>(story, 4, 4);
  Span moved(std::move(*first));
  Span movedAgain(std::move(*second));
  first.reset();  // the moved-from spans are registered nowhere: dropping them touches nothing
  second.reset();
  story.Replace(3, 4, u"Z\rZ");  // "ab\rZ\rZd\ref\r": a mark typed into the paragraph both lie in
  ExpectAt(moved, 2, 9);
  ExpectAt(movedAgain, 6, 6);
  story.Replace(0, 9, u"");  // everything up to the last paragraph
  ExpectAt(moved, 0, 0);
  ExpectAt(movedAgain, 0, 0);
}

TEST_F(Spans, SpansOverAResetStartAtTheStartAndFollowLaterEdits) {
  Span a(story, 1, 8), b(story, 3, 3);
  story.Reset({u"new", u"text"}, {});
  ExpectAt(a, 0, 0);
  ExpectAt(b, 0, 0);
  a.Set(1, 6);
  story.Replace(0, 1, u"\r\r");  // a start at the edit's end moves behind the new text
  ExpectAt(a, 2, 7);
  ExpectAt(b, 0, 0);
}

// What a span's ends are held in gives the same paragraphs and text as its offsets.
TEST_F(Spans, TheParagraphsASpanTouchesEndBeforeAParagraphItEndsAt) {
  const struct {
    int start, end, first, last;
  } cases[] = {
      {0, 0, 0, 0}, {1, 2, 0, 0},  {2, 3, 0, 0},  // up to the first paragraph's mark, not beyond
      {3, 3, 1, 1}, {4, 6, 1, 1},  {2, 7, 0, 2}, {0, 9, 0, 2},
      {9, 9, 2, 2}, {8, 9, 2, 2},  // at and over the final mark
  };
  for (const auto& c : cases) {
    Span span(story, c.start, c.end);
    EXPECT_EQ(story.ParagraphsOf(span), std::make_pair(c.first, c.last)) << c.start << ".." << c.end;
    EXPECT_EQ(story.Text(span), story.Text(c.start, c.end)) << c.start << ".." << c.end;
  }
  Span moved(story, 4, 6);
  story.Replace(0, 3, u"");  // the first paragraph goes: the span's paragraph is the first now
  EXPECT_EQ(story.ParagraphsOf(moved), std::make_pair(0, 0));
}

}  // namespace
