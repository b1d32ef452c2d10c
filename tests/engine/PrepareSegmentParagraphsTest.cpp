// Preparation of the segment paragraphs: removal, reset, rewriting and bookmarking, walked from the
// last record to the first, and the argument forms of the two bindings.

#include "EngineFixture.h"
#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "engine/PrepareSegmentParagraphs.h"

namespace engine::test {
namespace {

using docmodel::ParagraphFormatValues;
using Texts = std::vector<std::u16string>;

ENGINE_BOTH_BINDINGS(Preparation);

TEST_P(Preparation, RemovesRewritesAndBookmarksByMark) {
  EngineFixture fixture(GetParam(), std::vector<Row>{
      {.kind = u"CourtName", .text = u"某某法院"},
      {.kind = u"WritName", .text = u"判决书", .target = u""},                   // removed
      {.kind = u"CaseNum", .text = u"旧案号", .target = u"（2026）京01民初1号"},  // rewritten
      {.kind = u"ManInfo", .mark = u"t", .text = u"原告", .target = u"原告甲"},   // kept as it is
      {.kind = u"ManInfo", .mark = u"p", .text = u"被告", .target = u""},        // kept, no bookmark
      {.kind = u"Other", .text = u"多余", .target = u""},                        // removed
      {.kind = u"WritContent", .mark = u"s", .text = u"旧文", .target = u"新文"},  // "s" is ordinary here
      {.kind = u"Judge", .text = u"审判长"},
  });
  const auto& seg = fixture.segments;

  PrepareSegmentParagraphs(GetParam(), fixture.document, seg);

  EXPECT_EQ(fixture.Texts(), (Texts{u"某某法院", u"（2026）京01民初1号", u"原告", u"被告", u"新文", u"审判长"}));
  const auto name = [&](int position) { return std::u16string(seg.at(position).bookmarkName); };
  EXPECT_EQ(fixture.BookmarkNames(), (Texts{name(0), name(2), name(3), name(6), name(7)}));
  // Each bookmark spans its whole paragraph, mark included.
  EXPECT_EQ(fixture.BookmarkText(seg.at(0).bookmarkName), u"某某法院\r");
  EXPECT_EQ(fixture.BookmarkText(seg.at(2).bookmarkName), u"（2026）京01民初1号\r");
  EXPECT_EQ(fixture.BookmarkText(seg.at(3).bookmarkName), u"原告\r");
  EXPECT_EQ(fixture.BookmarkText(seg.at(6).bookmarkName), u"新文\r");
  EXPECT_EQ(fixture.BookmarkText(seg.at(7).bookmarkName), u"审判长\r");
}

TEST_P(Preparation, ResetsTheFormatOfUnmarkedParagraphsOnly) {
  EngineFixture fixture(GetParam(), std::vector<Row>{
      {.kind = u"CourtName"},
      {.kind = u"CaseNum", .text = u"旧", .target = u"新"},
      {.kind = u"ManInfo", .mark = u"t"},
      {.kind = u"Judge"},
  });
  for (int n = 1; n <= 3; ++n) {
    fixture.SetParagraphFlag(n, automation::disp::paragraphFormat::KeepWithNext, -1);
    fixture.SetParagraphFlag(n, automation::disp::paragraphFormat::PageBreakBefore, -1);
    fixture.SetParagraphFlag(n, automation::disp::paragraphFormat::Alignment, 2);
  }

  PrepareSegmentParagraphs(GetParam(), fixture.document, fixture.segments);

  EXPECT_EQ(fixture.Flags(&ParagraphFormatValues::keepWithNext), (std::vector<int>{0, 0, -1, 0}));
  EXPECT_EQ(fixture.Flags(&ParagraphFormatValues::pageBreakBefore), (std::vector<int>{0, 0, -1, 0}));
  EXPECT_EQ(fixture.Flags(&ParagraphFormatValues::alignment), (std::vector<int>{0, 0, 2, 0}));
}

TEST_P(Preparation, TargetTextWithParagraphMarksBecomesSeveralBookmarkedParagraphs) {
  EngineFixture fixture(GetParam(), std::vector<Row>{
      {.kind = u"WritContent", .text = u"一段", .target = u"第一段\r第二段"},
      {.kind = u"Judge"},
  });

  PrepareSegmentParagraphs(GetParam(), fixture.document, fixture.segments);

  EXPECT_EQ(fixture.Texts(), (Texts{u"第一段", u"第二段", u"Judge 1"}));
  EXPECT_EQ(fixture.BookmarkText(fixture.segments.at(0).bookmarkName), u"第一段\r第二段\r");
  EXPECT_EQ(fixture.BookmarkText(fixture.segments.at(1).bookmarkName), u"Judge 1\r");
}

TEST_P(Preparation, PassesPositionsAndDeleteArgumentsInTheBindingsForm) {
  EngineFixture fixture(GetParam(), std::vector<Row>{
      {.kind = u"CaseNum", .text = u"旧", .target = u"新"},
      {.kind = u"Other", .target = u""},
      {.kind = u"Judge"},
  });
  std::vector<RawCall> calls;

  PrepareSegmentParagraphs(GetParam(), Spied(fixture.document, calls), fixture.segments);

  const bool primary = GetParam() == HostKind::Primary;
  const std::vector<std::string> integers(2, primary ? "VT_BYREF|VT_I4" : "VT_I4");
  const auto types = [](const RawCall& call) {
    std::vector<std::string> names;
    for (const auto& argument : call.arguments) names.push_back(argument.TypeName());
    return names;
  };
  int deletes = 0, ranges = 0;
  for (const auto& call : calls) {
    if (call.object == u"Range" && call.id == automation::disp::range::Delete) {
      ++deletes;
      EXPECT_EQ(types(call), integers);
      // Primary hands the one referenced variant over twice.
      if (primary) {
        EXPECT_EQ(call.arguments.at(0).Target(), call.arguments.at(1).Target());
      }
    }
    if (call.object == u"Document" && call.id == automation::disp::document::Range) {
      ++ranges;
      EXPECT_EQ(types(call), integers);
    }
  }
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(ranges, 1);
  EXPECT_EQ(fixture.Texts(), (Texts{u"新", u"Judge 2"}));
}

TEST_P(Preparation, MoreRecordsThanParagraphsFailsBeforeAnyChange) {
  EngineFixture fixture(GetParam(), std::vector<Row>{{.kind = u"CourtName", .target = u""}, {.kind = u"Judge"}});
  auto segments = Segments({{.kind = u"CourtName", .target = u""}, {.kind = u"Judge"}, {.kind = u"Clerk"}});

  EXPECT_THROW(PrepareSegmentParagraphs(GetParam(), fixture.document, segments), automation::AutomationError);

  EXPECT_EQ(fixture.Texts(), (Texts{u"CourtName 0", u"Judge 1"}));
  EXPECT_TRUE(fixture.BookmarkNames().empty());
}

TEST_P(Preparation, RefusedBookmarkNameFailsAfterTheRewriteWhichStays) {
  EngineFixture fixture(GetParam(), std::vector<Row>{
      {.kind = u"CourtName", .target = u"新法院"},
      {.kind = u"Bad-Kind", .text = u"旧", .target = u"新"},
  });

  EXPECT_THROW(PrepareSegmentParagraphs(GetParam(), fixture.document, fixture.segments), automation::AutomationError);

  EXPECT_EQ(fixture.Texts(), (Texts{u"CourtName 0", u"新"}));
  EXPECT_TRUE(fixture.BookmarkNames().empty());
}

}  // namespace
}  // namespace engine::test
