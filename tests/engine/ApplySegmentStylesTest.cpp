// Application of the segment styles: the bookmark walk and its skip rules, the style cache, the
// flags carried over the style change, empty paragraphs around a segment and the fitted width.

#include "EngineFixture.h"
#include "automation/WordDispIds.h"
#include "engine/ApplyPlacementRules.h"
#include "engine/ApplySegmentStyles.h"

namespace engine::test {
namespace {

using docmodel::ParagraphFormatValues;
using Texts = std::vector<std::u16string>;

ENGINE_BOTH_BINDINGS(StyleApplication);

params::StyleTable StylesFor(std::initializer_list<params::StyleRecord> records) {
  params::StyleTable table;
  for (const auto& record : records) table.Store(record);
  return table;
}

TEST_P(StyleApplication, CreatesEachStyleOnceAndReusesItsSpacing) {
  EngineFixture fixture(GetParam(), std::vector<Row>{
      {.kind = u"ManInfo", .variant = u"1"},
      {.kind = u"ManInfo", .variant = u"0"},
      {.kind = u"ManInfo", .variant = u"0"},
      {.kind = u"Judge"},
  });
  fixture.BookmarkSegments();
  auto manInfo = PlainStyle(u"ManInfo");
  manInfo.spacingPart[4] = u"1";  // variant "0": one empty paragraph after
  fixture.Journal().Clear();

  ApplySegmentStyles(GetParam(), fixture.document, StylesFor({manInfo, PlainStyle(u"Judge")}));

  EXPECT_EQ(fixture.Journal().Of(u"Styles", u"Add").size(), 3u);
  EXPECT_EQ(fixture.Texts(), (Texts{u"ManInfo 0", u"ManInfo 1", u"", u"ManInfo 2", u"", u"Judge 3"}));
  const auto styles = fixture.Styles();
  EXPECT_EQ(styles[0], u"quorinManInfo1");
  EXPECT_EQ(styles[1], u"quorinManInfo0");
  EXPECT_EQ(styles[3], u"quorinManInfo0");
  EXPECT_EQ(styles[5], u"quorinJudge1");
}

TEST_P(StyleApplication, LeavesBookmarksThatAreNotSegmentsToStyle) {
  EngineFixture fixture(GetParam(), "一|二|三|四|五|六|七|八");
  const auto before = fixture.Styles();
  const auto start = [&](int n) { return fixture.View().Paragraph(n).start; };
  const auto end = [&](int n) { return fixture.View().Paragraph(n).end; };
  fixture.AddBookmark(u"quorin1000_Judge_1", start(1), end(1));       // three parts
  fixture.AddBookmark(u"quorin1001_Judge_1__x", start(2), end(2));    // five parts
  fixture.AddBookmark(u"quorin1002_Judge_1_t", start(3), end(3));
  fixture.AddBookmark(u"quorin1003_Judge_1_p", start(4), end(4));
  fixture.AddBookmark(u"quorin1004_Judge_1_", start(5), start(5));     // empty
  fixture.AddBookmark(u"quorin1005_Missing_1_", start(6), end(6));    // no style record
  fixture.AddBookmark(u"quorun1006_Judge_1_", start(7), end(7));      // other prefix
  fixture.AddBookmark(u"quorin1007_Judge_1_s", start(8), end(8));     // "s" is styled

  ApplySegmentStyles(GetParam(), fixture.document, StylesFor({PlainStyle(u"Judge")}));

  auto expected = before;
  expected[7] = u"quorinJudge1";
  EXPECT_EQ(fixture.Styles(), expected);
  EXPECT_FALSE(fixture.View().Style(u"quorinMissing1").has_value());
}

TEST_P(StyleApplication, LeadingEmptyParagraphsKeepTheirStyle) {
  EngineFixture fixture(GetParam(), std::vector<Row>{
      {.kind = u"WritContent", .target = u"\r\r本院认为"}, {.kind = u"Judge"}});
  fixture.BookmarkSegments();
  const auto before = fixture.Styles();

  ApplySegmentStyles(GetParam(), fixture.document, StylesFor({PlainStyle(u"WritContent")}));

  EXPECT_EQ(fixture.Texts(), (Texts{u"", u"", u"本院认为", u"Judge 1"}));
  EXPECT_EQ(fixture.Styles(), (Texts{before[0], before[1], u"quorinWritContent1", before[3]}));
}

TEST_P(StyleApplication, PageBreakAndKeepWithNextSurviveTheStyleChange) {
  EngineFixture fixture(GetParam(), std::vector<Row>{
      {.kind = u"CourtName"},
      {.kind = u"Attach", .target = u"\r附：法律条文"},
      {.kind = u"WritContent"},
      {.kind = u"Judge"},
      {.kind = u"Judge"},
      {.kind = u"Clerk"},
  });
  fixture.BookmarkSegments();
  params::PlacementSettings settings;
  settings.pageBreakRules = {{u"Attach", u"First"}};
  settings.keepTogetherRules = {{{u"Judge", u"First"}, {u"Judge", u"Last"}}};
  ApplyPlacementRules(GetParam(), fixture.document, fixture.segments, settings);
  const std::initializer_list<params::StyleRecord> records = {PlainStyle(u"Attach"), PlainStyle(u"Judge"),
                                                              PlainStyle(u"Clerk"), PlainStyle(u"CourtName")};

  ApplySegmentStyles(GetParam(), fixture.document, StylesFor(records));

  // Paragraphs: court, empty, attachment text, body, judge, judge, clerk.
  EXPECT_EQ(fixture.View().Paragraph(3).format.pageBreakBefore, -1) << "on the first paragraph that is not empty";
  EXPECT_EQ(fixture.View().Paragraph(3).style, u"quorinAttach1");
  const auto keep = fixture.Flags(&ParagraphFormatValues::keepWithNext);
  EXPECT_EQ((std::vector<int>(keep.begin() + 4, keep.end())), (std::vector<int>{-1, -1, 0}));
}

TEST_P(StyleApplication, SurroundsASegmentWithEmptyParagraphsOfTheirSize) {
  EngineFixture fixture(GetParam(), std::vector<Row>{{.kind = u"Judge"}, {.kind = u"Date"}, {.kind = u"Clerk"}});
  fixture.BookmarkSegments();
  fixture.SetParagraphFlag(2, automation::disp::paragraphFormat::PageBreakBefore, -1);
  auto date = PlainStyle(u"Date");
  date.spacingPart[0] = u"2";  // variant "1": two before, one after, 22 points
  date.spacingPart[1] = u"1";
  date.spacingPart[2] = u"22";
  date.fontPart[3] = u"16";

  ApplySegmentStyles(GetParam(), fixture.document, StylesFor({date}));

  EXPECT_EQ(fixture.Texts(), (Texts{u"Judge 0", u"", u"", u"Date 1", u"", u"Clerk 2"}));
  const auto sizes = fixture.FontSizes();
  const float after = GetParam() == HostKind::Primary ? 22.0f : 32.0f;
  EXPECT_FLOAT_EQ(sizes[1], 22.0f);
  EXPECT_FLOAT_EQ(sizes[2], 22.0f);
  EXPECT_FLOAT_EQ(sizes[3], 16.0f);
  EXPECT_FLOAT_EQ(sizes[4], after);
  EXPECT_EQ(fixture.View().Paragraph(4).format.pageBreakBefore, 0) << "cleared once the paragraphs after are in";
}

// The range's page break and its first paragraph's are both read, also when the range's is on.
TEST_P(StyleApplication, ReadsThePageBreakOfTheRangeAndOfItsFirstParagraph) {
  for (const int flag : {0, -1}) {
    SCOPED_TRACE(flag);
    EngineFixture fixture(GetParam(), std::vector<Row>{{.kind = u"Judge"}, {.kind = u"Clerk"}});
    fixture.BookmarkSegments();
    fixture.SetParagraphFlag(1, automation::disp::paragraphFormat::PageBreakBefore, flag);
    fixture.Journal().Clear();

    ApplySegmentStyles(GetParam(), fixture.document, StylesFor({PlainStyle(u"Judge")}));

    std::size_t reads = 0;
    for (const auto& call : fixture.Journal().Of(u"ParagraphFormat", u"PageBreakBefore"))
      reads += call.kind == automation::InvokeKind::Get ? 1 : 0;
    EXPECT_EQ(reads, 2u);
    EXPECT_EQ(fixture.View().Paragraph(1).format.pageBreakBefore, flag);
  }
}

TEST_P(StyleApplication, FitsTheSegmentWidthInThePrimaryBindingOnly) {
  EngineFixture fixture(GetParam(), std::vector<Row>{{.kind = u"CountryName"}, {.kind = u"CourtName"}});
  fixture.BookmarkSegments();
  auto country = PlainStyle(u"CountryName");
  country.paragraphPart[25] = u"2.5";

  ApplySegmentStyles(GetParam(), fixture.document, StylesFor({country, PlainStyle(u"CourtName")}));

  EXPECT_FLOAT_EQ(fixture.View().Paragraph(1).fitTextWidth, GetParam() == HostKind::Primary ? 40.0f : 0.0f);
  EXPECT_FLOAT_EQ(fixture.View().Paragraph(2).fitTextWidth, 0.0f);
}

}  // namespace
}  // namespace engine::test
