/*
 * Runs placement strings through the parser on settings pre-filled with "old" entries, then
 * compares the rule lists, the blank-page note and the fit settings. Sections are separated by "▲"
 * and handled in order: page breaks, keep-together rules, note, fit settings. Because the parser
 * writes into the settings as it goes, the tests tell three outcomes apart: an update, a silent
 * stop that keeps later parts as they were, and an exception after part of the data was stored.
 */
#include "params/ParsePlacementRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "params/BuiltinParameters.h"
#include "ExpectInvalidArgument.h"

namespace params {
namespace {

using Rules = std::vector<PlacementRule>;
using KeepRules = std::vector<KeepTogetherRule>;
using Texts = std::vector<std::u16string>;

// Settings as a previous parse could have left them: one rule in each list, every text "old".
PlacementSettings OldSettings() {
  PlacementSettings settings;
  settings.pageBreakRules.push_back({u"Old", u"First"});
  settings.keepTogetherRules.push_back({{u"Old", u"First"}, {u"Old", u"Last"}});
  settings.blankPageNote = {u"old", u"old", u"old", u"old", u"old"};
  for (std::size_t k = 0; k < FitSettings::kFieldCount; ++k) settings.fitSettings.Field(k) = u"old";
  return settings;
}

// Copies into a vector so that contents and order can be compared as one value, whatever container
// the settings use.
Rules PageBreaks(const PlacementSettings& s) { return {s.pageBreakRules.begin(), s.pageBreakRules.end()}; }
KeepRules KeepTogether(const PlacementSettings& s) { return {s.keepTogetherRules.begin(), s.keepTogetherRules.end()}; }
Texts Note(const PlacementSettings& s) {
  const BlankPageNote& n = s.blankPageNote;
  return {n.firstKind, n.firstPosition, n.secondKind, n.secondPosition, n.noteText};
}
Texts Fit(const PlacementSettings& s) {
  Texts fields;
  for (std::size_t k = 0; k < FitSettings::kFieldCount; ++k) fields.push_back(s.fitSettings.Field(k));
  return fields;
}

const Texts kOldNote = Note(OldSettings());
const Texts kOldFit = Fit(OldSettings());

// An empty fit section still splits into one entry with one empty value, so field 0 is overwritten
// with "" and the other ten stay.
Texts FitWithFirstEmpty() {
  Texts fields = kOldFit;
  fields[0].clear();
  return fields;
}

TEST(ParsePlacementRulesTest, SampleRules) {
  PlacementSettings settings = OldSettings();
  ParsePlacementRules(SamplePlacementRules(), settings);
  EXPECT_EQ(PageBreaks(settings), (Rules{{u"Attach", u"First"}}));
  EXPECT_EQ(KeepTogether(settings), (KeepRules{{{u"Judge", u"Previous"}, {u"Judge", u"Last"}}}));
  // The empty note section clears firstKind only, whereas the rule lists are replaced as a whole.
  EXPECT_EQ(Note(settings), (Texts{u"", u"old", u"old", u"old", u"old"}));
  EXPECT_EQ(Fit(settings), FitWithFirstEmpty());
}

// A is written first and B second, yet B comes out in front; the keep-together entries, separated
// by "▼", are reversed likewise. Within an entry the two references keep their order. A third
// value in a page-break rule is dropped.
TEST(ParsePlacementRulesTest, ListsHoldTheLastWrittenEntryFirst) {
  PlacementSettings settings = OldSettings();
  ParsePlacementRules(u"A|First;B|Last|ignored▲C|Next;D|Last▼E|First;F|Previous▲", settings);
  EXPECT_EQ(PageBreaks(settings), (Rules{{u"B", u"Last"}, {u"A", u"First"}}));
  EXPECT_EQ(KeepTogether(settings),
            (KeepRules{{{u"E", u"First"}, {u"F", u"Previous"}}, {{u"C", u"Next"}, {u"D", u"Last"}}}));
}

TEST(ParsePlacementRulesTest, NoteAndFitSettingsFromTheirSections) {
  PlacementSettings settings = OldSettings();
  // The doubled "▲" leaves section 1 empty, which is allowed and clears the keep-together list.
  ParsePlacementRules(u"A|First▲▲Judge|Last;Date|First;此页无正文|见下页▲"
                      u"60_70.9|60_70.9|80_87.9|80_87.9|Judge|20_26|1;Date|First;Clerk|Last▲ignored",
                      settings);
  EXPECT_TRUE(settings.keepTogetherRules.empty());
  // The third note entry is taken whole, so a "|" inside it is text and not a separator.
  EXPECT_EQ(Note(settings), (Texts{u"Judge", u"Last", u"Date", u"First", u"此页无正文|见下页"}));
  // The three entries give 7 + 2 + 2 = 11 fields, and a fifth section is ignored.
  EXPECT_EQ(Fit(settings), (Texts{u"60_70.9", u"60_70.9", u"80_87.9", u"80_87.9", u"Judge", u"20_26", u"1",
                                  u"Date", u"First", u"Clerk", u"Last"}));
}

struct UpdateCase {
  const char* name;
  std::u16string_view otherinfo;
  Rules pageBreaks;
  KeepRules keepTogether;
  Texts note;
  Texts fit;
};

class PlacementUpdateTest : public testing::TestWithParam<UpdateCase> {};

TEST_P(PlacementUpdateTest, ChangesOnlyWhatTheStringReaches) {
  PlacementSettings settings = OldSettings();
  ParsePlacementRules(GetParam().otherinfo, settings);
  EXPECT_EQ(PageBreaks(settings), GetParam().pageBreaks);
  EXPECT_EQ(KeepTogether(settings), GetParam().keepTogether);
  EXPECT_EQ(Note(settings), GetParam().note);
  EXPECT_EQ(Fit(settings), GetParam().fit);
}

const Rules kOldBreaks = PageBreaks(OldSettings());
const KeepRules kOldKeep = KeepTogether(OldSettings());
const Rules kAttachFirst = {{u"Attach", u"First"}};

// Fewer than three sections change nothing, even if both given ones are well formed. A malformed
// keep-together entry ends the parse without an exception: rules before it stay stored, and the
// note and fit sections are not read, which is why a valid note still leaves "old" there. A note
// with two entries is merely skipped, so the fit section after it is still handled and its first
// field cleared.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementUpdateTest,
    testing::Values(
        UpdateCase{"TwoSectionsChangeNothing", u"Attach|First▲Judge|Previous;Judge|Last", kOldBreaks, kOldKeep,
                   kOldNote, kOldFit},
        UpdateCase{"KeepEntryWithoutListSeparatorStopsSilently",
                   u"Attach|First▲A|First;B|Last▼C|First▲X|First;Y|Last;note▲", kAttachFirst,
                   {{{u"A", u"First"}, {u"B", u"Last"}}}, kOldNote, kOldFit},
        UpdateCase{"KeepReferenceWithThreeValuesStopsSilently", u"Attach|First▲A|First|x;B|Last▲▲", kAttachFirst,
                   {}, kOldNote, kOldFit},
        UpdateCase{"NoteWithTwoEntriesKeepsWholeNote", u"Attach|First▲▲A|First;B|Last▲", kAttachFirst, {},
                   kOldNote, FitWithFirstEmpty()},
        UpdateCase{"EmptyNoteSectionClearsOnlyFirstKind", u"Attach|First▲▲▲", kAttachFirst, {},
                   {u"", u"old", u"old", u"old", u"old"}, FitWithFirstEmpty()}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlacementFailureCase {
  const char* name;
  std::u16string_view otherinfo;
  Rules pageBreaks;
  Texts note;
  Texts fit;
  const char* message;
};

class PlacementFailureTest : public testing::TestWithParam<PlacementFailureCase> {};

TEST_P(PlacementFailureTest, KeepsWhatWasStoredBeforeTheMissingValue) {
  PlacementSettings settings = OldSettings();
  ExpectInvalidArgument([&] { ParsePlacementRules(GetParam().otherinfo, settings); }, GetParam().message);
  EXPECT_EQ(PageBreaks(settings), GetParam().pageBreaks);
  EXPECT_EQ(Note(settings), GetParam().note);
  EXPECT_EQ(Fit(settings), GetParam().fit);
}

// The page-break list is emptied before its first entry is checked, so "▲▲" fails with no rule
// left, while "A|First;B" keeps A. Note and fit texts are written one by one: "Judge|Last;Date"
// stores three texts before the missing position is noticed, and two fit entries store nine fields
// before the third entry is missed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementFailureTest,
    testing::Values(
        PlacementFailureCase{"EmptyPageBreakSection", u"▲▲", {}, kOldNote, kOldFit,
                    "otherinfo: section 0 (page breaks) entry 0: rule has 1 value, 2 required"},
        PlacementFailureCase{"PageBreakWithoutPosition", u"A|First;B▲▲", {{u"A", u"First"}}, kOldNote, kOldFit,
                    "otherinfo: section 0 (page breaks) entry 1: rule has 1 value, 2 required"},
        PlacementFailureCase{"NoteReferenceWithoutPosition", u"A|First▲▲Judge|Last;Date;note▲", {{u"A", u"First"}},
                    {u"Judge", u"Last", u"Date", u"old", u"old"}, kOldFit,
                    "otherinfo: section 2 (blank-page note) entry 1: reference has 1 value, 2 required"},
        PlacementFailureCase{"FitWithTwoEntries", u"A|First▲▲▲1|2|3|4|5|6|7;Date|First", {{u"A", u"First"}},
                    {u"", u"old", u"old", u"old", u"old"},
                    {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"Date", u"First", u"old", u"old"},
                    "otherinfo: section 3 (fit settings): entry list has 2 entries, 3 required"},
        PlacementFailureCase{"FitLimitsShort", u"A|First▲▲▲1|2|3|4|5|6;Date|First;Clerk|Last", {{u"A", u"First"}},
                    {u"", u"old", u"old", u"old", u"old"},
                    {u"1", u"2", u"3", u"4", u"5", u"6", u"old", u"old", u"old", u"old", u"old"},
                    "otherinfo: section 3 (fit settings) entry 0: value list has 6 values, 7 required"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace params
