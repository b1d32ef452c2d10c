// Resolution of a placement reference (kind, position keyword) to the bookmark of its segment.

#include "EngineFixture.h"
#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "engine/ResolvePlacementTarget.h"

namespace engine::test {
namespace {

// The name of the bookmark `kind`/`position` resolves to in `fixture`, "" when none.
std::u16string Resolved(const EngineFixture& fixture, const std::u16string& kind, const std::u16string& position) {
  const auto bookmarks = fixture.document.Get<AutomationObject>(automation::disp::document::Bookmarks);
  const auto bookmark = ResolvePlacementTarget(bookmarks, fixture.segments, kind, position);
  return bookmark.Empty() ? u"" : bookmark.Get<std::u16string>(automation::disp::bookmark::Name);
}

const std::vector<Row> kJudgmentParts = {
    {.kind = u"CountryName"},                       // 0
    {.kind = u"CourtName"},                         // 1
    {.kind = u"ManInfo", .variant = u"0"},          // 2
    {.kind = u"ManInfo", .mark = u"t"},             // 3
    {.kind = u"ManInfo"},                           // 4
    {.kind = u"WritContent"},                       // 5
    {.kind = u"Other", .mark = u"s"},               // 6  any mark counts as marked here
    {.kind = u"Judge"},                             // 7
    {.kind = u"Judge"},                             // 8
    {.kind = u"Judge", .mark = u"p"},               // 9
    {.kind = u"Clerk", .mark = u"t"},               // 10
    {.kind = u"Attach", .variant = u"0"},           // 11
    {.kind = u"Attach", .mark = u"t"},              // 12
};

struct Case {
  std::u16string kind;
  std::u16string position;
  int expected;  // record position, -1 none
};

TEST(ResolvePlacementTarget, FindsTheRecordOfEachKeyword) {
  EngineFixture fixture(HostKind::Primary, kJudgmentParts);
  fixture.BookmarkSegments();
  const Case cases[] = {
      {u"ManInfo", u"First", 4},        // variant "1" and unmarked
      {u"WritContent", u"First", 5},
      {u"Attach", u"First", -1},        // one has variant "0", the other a mark
      {u"Judge", u"Previous", 5},       // the marked record 6 is passed over
      {u"CourtName", u"Previous", -1},  // only position 0 lies before it, and it is never a target
      {u"CountryName", u"Previous", -1},  // the kind is searched from position 1
      {u"Judge", u"Next", 11},          // after the last Judge record, marked or not
      {u"Clerk", u"Next", 11},
      {u"Attach", u"Next", -1},         // the kind ends the table
      {u"Judge", u"Last", 8},
      {u"Clerk", u"Last", -1},          // every record of the kind is marked
      {u"Judge", u"first", -1},         // keywords are exact
      {u"Judge", u"Middle", -1},
      {u"Missing", u"First", -1},
  };
  for (const auto& c : cases) {
    const auto expected = c.expected < 0 ? u"" : fixture.segments.at(c.expected).bookmarkName;
    EXPECT_EQ(Resolved(fixture, c.kind, c.position), expected)
        << std::string(c.kind.begin(), c.kind.end()) << " " << std::string(c.position.begin(), c.position.end());
  }
}

TEST(ResolvePlacementTarget, NextFallsBackToTheRecordRightAfterWhenAllLaterOnesAreMarked) {
  EngineFixture fixture(HostKind::Primary, std::vector<Row>{
      {.kind = u"Judge"}, {.kind = u"Clerk", .mark = u"t"}, {.kind = u"Attach", .mark = u"p"}});
  fixture.BookmarkSegments();

  EXPECT_EQ(Resolved(fixture, u"Judge", u"Next"), fixture.segments.at(1).bookmarkName);
}

TEST(ResolvePlacementTarget, RecordWithoutBookmarkFails) {
  EngineFixture fixture(HostKind::Primary, std::vector<Row>{{.kind = u"CourtName"}, {.kind = u"Judge", .target = u""}});
  fixture.BookmarkSegments();

  EXPECT_THROW(Resolved(fixture, u"Judge", u"Last"), automation::AutomationError);
}

}  // namespace
}  // namespace engine::test
