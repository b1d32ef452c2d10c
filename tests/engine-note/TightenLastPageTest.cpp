// The last-page tightening on documents whose closing block sits just over a page end: each stage
// stops as soon as target B is back on a page with target A's text, and writes its values in the
// steps and down to the bounds of the fit settings.

#include "engine/TightenLastPage.h"

#include <gtest/gtest.h>

#include "PagedDocument.h"
#include "automation/AutomationError.h"
#include "docmodel/text/WordErrors.h"
#include "params/InvalidArgument.h"

namespace engine::notetest {
namespace {

using Texts = std::vector<std::u16string>;
using Values = std::vector<float>;

const std::u16string kDateText = u"二〇二六年一月五日";
const Row kJudgeLine{u"Judge", u"审判员甲"};

Row DateAfter(int blanks, std::u16string text = kDateText) { return {u"Date", std::move(text), blanks}; }

// Settings whose stages write nothing: margins and spacing start at their bounds, and more empty
// paragraphs are kept before the date than any fixture has. Target A is the last body line. Tests
// switch on the stage they show.
params::FitSettings Inert(std::u16string targetB, std::u16string positionB = u"Last") {
  return {u"50_50", u"50_50", u"40_40", u"40_40", u"", u"13_12", u"99", u"WritContent", u"Last", targetB, positionB};
}

params::FitSettings DateStage(std::u16string kept, std::u16string positionB = u"Last") {
  auto settings = Inert(u"Date", std::move(positionB));
  settings.dateBlanksKept = std::move(kept);
  return settings;
}

// Target A the first body line, target B the judge: the page test holds while the judge is on a
// later page than the body's first line.
params::FitSettings JudgeAfterFirstLine() {
  auto settings = Inert(u"Judge");
  settings.targetAPosition = u"First";
  return settings;
}

Values Repeated(const Values& values, std::size_t times) {
  Values out;
  for (const float value : values) out.insert(out.end(), times, value);
  return out;
}

std::u16string Marks(int count) { return std::u16string(static_cast<std::size_t>(count), u'\r'); }

// Stage 1 deletes one empty paragraph in front of a date per repetition, never the date itself.
TEST(TightenLastPage, DeletesOneEmptyParagraphBeforeTheDateAtATime) {
  const struct {
    const char* name;
    std::vector<Row> closing;
    params::FitSettings settings;
    Texts dates;  // what each date bookmark covers afterwards
  } cases[] = {
      // Seven body lines, the judge on line 8, four empty lines: the date stands on line 13 of a
      // ten-line page. After three deletions it is back on line 10.
      {"stops when the date is back on the page", {kJudgeLine, DateAfter(4)}, DateStage(u"0"),
       {Marks(1) + kDateText + u"\r"}},
      // Five empty lines, two kept: three deletions and the date still on page 2.
      {"keeps the configured number", {kJudgeLine, DateAfter(5)}, DateStage(u"2"), {Marks(2) + kDateText + u"\r"}},
      {"nothing surplus", {kJudgeLine, DateAfter(4)}, DateStage(u"4"), {Marks(4) + kDateText + u"\r"}},
      {"a kept count at the bottom of the 32-bit range keeps none", {kJudgeLine, DateAfter(4)}, DateStage(u"-2147483648"),
       {Marks(1) + kDateText + u"\r"}},
      // The first date is back after three deletions; the second still loses one mark before the
      // page test ends its repetitions.
      {"a later date gets one deletion after the test turned false",
       {kJudgeLine, DateAfter(4), DateAfter(2, u"二〇二六年一月六日")},
       DateStage(u"0", u"First"),
       {Marks(1) + kDateText + u"\r", Marks(1) + u"二〇二六年一月六日\r"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedDocument doc(HostKind::Primary, BodyThen(7, c.closing));
    ASSERT_EQ(doc.Paragraph(kDateText).page, 2);

    TightenLastPage(HostKind::Primary, doc.document, doc.segments, c.settings);

    EXPECT_EQ(doc.SegmentTexts(u"Date"), c.dates);
    EXPECT_EQ(doc.Texts().at(7), kJudgeLine.text);  // the text in front of the empty paragraphs stays
  }
}

// Stage 2 narrows all four margins by two points per repetition, the top one in whole points.
TEST(TightenLastPage, NarrowsTheMarginsDownToTheirBounds) {
  const struct {
    const char* name;
    int bodyLines;
    std::u16string top, bottom, left, right;
    Values tops, bottoms, lefts, rights;
  } cases[] = {
      // Ten body lines fill the page; at 42 + 42 points the text box holds the judge's line too.
      {"stops as soon as the judge is back", 10, u"30_50", u"30_50", u"40_40", u"40_40",
       {48, 46, 44, 42}, {48, 46, 44, 42}, {40, 40, 40, 40}, {40, 40, 40, 40}},
      // The page test holds throughout: the top ends on its bound, the others stay on theirs.
      {"the bounds end the repetitions", 12, u"60_70.9", u"70_71", u"30_35.5", u"40.5_44",
       {68, 66, 64, 62, 60}, {70, 70, 70, 70, 70}, {33.5f, 31.5f, 30, 30, 30}, {42, 40.5f, 40.5f, 40.5f, 40.5f}},
      {"a top that starts on its bound", 12, u"70.9_70.9", u"30_50", u"30_50", u"30_50", {}, {}, {}, {}},
      // The bound truncates to 0, above itself: the stage ends once the top stays at 0. Without a
      // header the body starts at the top margin, so fourteen lines keep the judge off the page.
      {"a negative bound that is not whole", 14, u"-0.5_6", u"30_50", u"40_40", u"40_40",
       {4, 2, 0}, {48, 46, 44}, {40, 40, 40}, {40, 40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedDocument doc(HostKind::Primary, BodyThen(c.bodyLines, {kJudgeLine}));
    auto settings = JudgeAfterFirstLine();
    settings.topMarginPair = c.top;
    settings.bottomMarginPair = c.bottom;
    settings.leftMarginPair = c.left;
    settings.rightMarginPair = c.right;

    TightenLastPage(HostKind::Primary, doc.document, doc.segments, settings);

    EXPECT_EQ(WrittenValues(doc.Journal(), u"PageSetup", u"TopMargin"), c.tops);
    EXPECT_EQ(WrittenValues(doc.Journal(), u"PageSetup", u"BottomMargin"), c.bottoms);
    EXPECT_EQ(WrittenValues(doc.Journal(), u"PageSetup", u"LeftMargin"), c.lefts);
    EXPECT_EQ(WrittenValues(doc.Journal(), u"PageSetup", u"RightMargin"), c.rights);
  }
}

// Stage 3 lowers the line spacing of the chosen segments' style one point per repetition, writing
// it once per matching segment, and may end one point below its bound.
TEST(TightenLastPage, LowersTheLineSpacingOfTheChosenSegments) {
  const struct {
    const char* name;
    int bodyLines;
    std::u16string segments, pair;
    Values perRepetition;
  } cases[] = {
      // Ten exact 13-point body lines fill the page; at 11 points the judge's line fits too.
      {"stops as soon as the judge is back", 10, u"WritContent", u"5_13", {12, 11}},
      {"the last value lies below the bound", 25, u"WritContent", u"10_13", {12, 11, 10, 9}},
      {"no segment chosen", 25, u"", u"10_13", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedDocument doc(HostKind::Primary, BodyThen(c.bodyLines, {kJudgeLine}));
    doc.StyleBody(13);
    auto settings = JudgeAfterFirstLine();
    settings.lineSpacingSegments = c.segments;
    settings.lineSpacingPair = c.pair;

    TightenLastPage(HostKind::Primary, doc.document, doc.segments, settings);

    EXPECT_EQ(WrittenValues(doc.Journal(), u"ParagraphFormat", u"LineSpacing"),
              Repeated(c.perRepetition, static_cast<std::size_t>(c.bodyLines)));
    EXPECT_FLOAT_EQ(doc.View().Style(u"quorinWritContent1")->format.lineSpacing,
                    c.perRepetition.empty() ? 13.0f : c.perRepetition.back());
  }
}

// When the closing block already shares a page with target A, or the test is off, the document
// stays exactly as it was, although every stage is set to change it.
TEST(TightenLastPage, ChangesNothingWhileThePageTestIsFalse) {
  const struct {
    const char* name;
    int bodyLines;
    std::u16string targetA;
  } cases[] = {
      {"one page", 3, u"WritContent"},
      {"target A ends on the date's page", 12, u"WritContent"},
      {"test off", 7, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedDocument doc(HostKind::Primary, BodyThen(c.bodyLines, {kJudgeLine, DateAfter(4)}));
    doc.StyleBody(13);
    const params::FitSettings settings{u"30_50", u"30_50", u"30_40", u"30_40", u"WritContent", u"5_13",
                                       u"0",     c.targetA, u"Last", u"Date",  u"Last"};
    const auto text = doc.View().Text();

    TightenLastPage(HostKind::Primary, doc.document, doc.segments, settings);

    EXPECT_EQ(doc.View().Text(), text);
    EXPECT_FLOAT_EQ(doc.View().PageSetup().topMargin, kMarginTopBottom);
    EXPECT_FLOAT_EQ(doc.View().PageSetup().leftMargin, kMarginLeftRight);
    EXPECT_FLOAT_EQ(doc.View().Style(u"quorinWritContent1")->format.lineSpacing, 13.0f);
  }
}

TEST(TightenLastPage, RejectsAPairOrASegmentNameItCannotSplit) {
  const struct {
    const char* name;
    std::size_t field;
    std::u16string value;
    std::string message;
  } cases[] = {
      {"top margin pair", 0, u"40", "top margin pair \"40\""},
      {"right margin pair", 3, u"40", "right margin pair \"40\""},
      {"line-spacing pair", 5, u"12", "line-spacing pair \"12\""},
      {"segment name of two parts", 4, u"Extra", "segment bookmark \"quorin99_Extra\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedDocument doc(HostKind::Primary, BodyThen(12, {kJudgeLine}));
    params::SegmentRecord extra;
    extra.kind = u"Extra";
    extra.bookmarkName = u"quorin99_Extra";
    doc.segments.Add(99, extra);
    auto settings = JudgeAfterFirstLine();
    settings.topMarginPair = u"50_52";  // one repetition, so the line-spacing stage is reached
    settings.lineSpacingPair = u"12_13";
    settings.Field(c.field) = c.value;

    try {
      TightenLastPage(HostKind::Primary, doc.document, doc.segments, settings);
      ADD_FAILURE() << "no failure";
    } catch (const params::InvalidArgument& failure) {
      EXPECT_NE(std::string(failure.what()).find(c.message), std::string::npos) << failure.what();
    }
  }
}

// With no segment chosen the line-spacing stage writes nothing and asks the page test no more,
// however far apart the pair's values lie.
TEST(TightenLastPage, TheLineSpacingStageWithoutChosenSegmentsRepeatsNothing) {
  std::size_t calls[2] = {};
  const std::u16string pairs[] = {u"10_13", u"10_2000000"};
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(std::string(pairs[k].begin(), pairs[k].end()));
    PagedDocument doc(HostKind::Primary, BodyThen(25, {kJudgeLine}));
    doc.StyleBody(13);
    auto settings = JudgeAfterFirstLine();
    settings.lineSpacingSegments = u"NoSuchKind";
    settings.lineSpacingPair = pairs[k];

    TightenLastPage(HostKind::Primary, doc.document, doc.segments, settings);

    EXPECT_TRUE(WrittenValues(doc.Journal(), u"ParagraphFormat", u"LineSpacing").empty());
    calls[k] = doc.Journal().Size();
  }
  EXPECT_EQ(calls[0], calls[1]);
}

// Starts and bounds beyond any length still convert to whole points: the first write then goes
// to the word processor, which refuses it, and the run ends on that refusal.
TEST(TightenLastPage, AStartBeyondAnyLengthEndsOnTheWordProcessorsRefusal) {
  const struct {
    const char* name;
    std::u16string top, lineSpacing;
  } cases[] = {
      {"top start above the 32-bit range", u"60_1e20", u"12_13"},
      {"top pair below the 32-bit range", u"-1e30_-1e30", u"12_13"},
      {"line-spacing start above the 32-bit range", u"50_52", u"10_1e20"},
      {"line-spacing pair below the 32-bit range", u"50_52", u"-1e30_-1e30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedDocument doc(HostKind::Primary, BodyThen(12, {kJudgeLine}));
    doc.StyleBody(13);
    auto settings = JudgeAfterFirstLine();
    settings.topMarginPair = c.top;
    settings.lineSpacingSegments = u"WritContent";
    settings.lineSpacingPair = c.lineSpacing;

    try {
      TightenLastPage(HostKind::Primary, doc.document, doc.segments, settings);
      ADD_FAILURE() << "no failure";
    } catch (const automation::AutomationError& refusal) {
      EXPECT_EQ(refusal.Code(), docmodel::WordCode(docmodel::kErrorValueOutOfRange)) << refusal.what();
    }
  }
}

}  // namespace
}  // namespace engine::notetest
