// Page breaks and keep-together runs of the placement rules.

#include "EngineFixture.h"
#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "engine/ApplyPlacementRules.h"

namespace engine::test {
namespace {

using docmodel::ParagraphFormatValues;
using Flags = std::vector<int>;

ENGINE_BOTH_BINDINGS(Placement);

const std::vector<Row> kJudgment = {
    {.kind = u"CountryName"}, {.kind = u"CourtName"}, {.kind = u"ManInfo"}, {.kind = u"WritContent"},
    {.kind = u"Judge"},       {.kind = u"Judge"},     {.kind = u"Date"},    {.kind = u"Clerk"},
    {.kind = u"Attach"},
};

params::PlacementSettings Rules(std::deque<params::PlacementRule> breaks, std::deque<params::KeepTogetherRule> keeps) {
  params::PlacementSettings settings;
  settings.pageBreakRules = std::move(breaks);
  settings.keepTogetherRules = std::move(keeps);
  return settings;
}

TEST_P(Placement, BreaksPagesAndKeepsTheJudgesBlockTogether) {
  EngineFixture fixture(GetParam(), kJudgment);
  fixture.BookmarkSegments();
  fixture.Journal().Clear();

  ApplyPlacementRules(GetParam(), fixture.document, fixture.segments,
                      Rules({{u"Attach", u"First"}, {u"Missing", u"First"}},
                            {{{u"Judge", u"Previous"}, {u"Judge", u"Last"}}}));

  EXPECT_EQ(fixture.Flags(&ParagraphFormatValues::pageBreakBefore), (Flags{0, 0, 0, 0, 0, 0, 0, 0, -1}));
  // From the paragraph before the first judge through the last judge, not beyond.
  EXPECT_EQ(fixture.Flags(&ParagraphFormatValues::keepWithNext), (Flags{0, 0, 0, -1, -1, -1, 0, 0, 0}));
  const auto ranges = fixture.Journal().Of(u"Document", u"Range");
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0].argumentTypes,
            std::vector<std::string>(2, GetParam() == HostKind::Primary ? "VT_BYREF|VT_I4" : "VT_I4"));
}

TEST_P(Placement, SkipsKeepTogetherRulesThatRunBackwardsOrDoNotResolve) {
  EngineFixture fixture(GetParam(), kJudgment);
  fixture.BookmarkSegments();

  ApplyPlacementRules(GetParam(), fixture.document, fixture.segments,
                      Rules({}, {{{u"Judge", u"Last"}, {u"WritContent", u"First"}},
                                 {{u"Judge", u"Previous"}, {u"Missing", u"Last"}},
                                 {{u"Missing", u"First"}, {u"Clerk", u"Last"}}}));

  EXPECT_EQ(fixture.Flags(&ParagraphFormatValues::keepWithNext), Flags(kJudgment.size(), 0));
}

TEST_P(Placement, LeavesARunThatStartsTheDocumentAlone) {
  // Only runs that start after the first character are kept together; one that would start at
  // character 0 does nothing, while the same rule one paragraph later applies.
  EngineFixture fixture(GetParam(), kJudgment);
  fixture.BookmarkSegments();

  ApplyPlacementRules(GetParam(), fixture.document, fixture.segments,
                      Rules({}, {{{u"CountryName", u"First"}, {u"CourtName", u"First"}},
                                 {{u"CourtName", u"First"}, {u"ManInfo", u"First"}}}));

  EXPECT_EQ(fixture.Flags(&ParagraphFormatValues::keepWithNext), (Flags{0, -1, -1, 0, 0, 0, 0, 0, 0}));
}

TEST_P(Placement, FailureOnARemovedTargetLeavesEarlierRulesApplied) {
  auto rows = kJudgment;
  rows[5].target = u"";  // the last judge paragraph is removed and gets no bookmark
  EngineFixture fixture(GetParam(), rows);
  fixture.BookmarkSegments();

  EXPECT_THROW(ApplyPlacementRules(GetParam(), fixture.document, fixture.segments,
                                   Rules({{u"Attach", u"First"}, {u"Judge", u"Last"}}, {})),
               automation::AutomationError);

  EXPECT_EQ(fixture.Flags(&ParagraphFormatValues::pageBreakBefore), (Flags{0, 0, 0, 0, 0, 0, 0, -1}));
}

}  // namespace
}  // namespace engine::test
