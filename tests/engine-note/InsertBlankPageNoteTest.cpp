// The blank-page note on documents whose segments sit on page boundaries, in both bindings.

#include <gtest/gtest.h>

#include "PagedDocument.h"
#include "engine/CountTrailingBlankParagraphs.h"
#include "engine/InsertBlankPageNote.h"
#include "tests/support/Bindings.h"

namespace engine::notetest {
namespace {

using Texts = std::vector<std::u16string>;

const std::u16string kNoteText = u"（此页无正文）";
const Row kJudge{u"Judge", u"审判员甲"};
const Row kDate{u"Date", u"二〇二六年一月五日"};

// Target A: the last body paragraph; target B: the last judge.
params::BlankPageNote NoteAfterJudge() { return {u"WritContent", u"Last", u"Judge", u"Last", kNoteText}; }

TEST(CountTrailingBlankParagraphs, CountsTheMarksBehindTheLastOtherCharacter) {
  const struct {
    std::u16string_view text;
    std::int32_t count;
  } cases[] = {
      {u"", 0}, {u"\r", 0}, {u"\r\r", 1}, {u"\r\r\r", 2}, {u"abc", 0},
      {u"abc\r", 1}, {u"abc\r\r\r", 3}, {u"a\rb\r", 1}, {u"\rabc", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountTrailingBlankParagraphs(c.text), c.count) << "text of " << c.text.size() << " characters";
}

class InsertBlankPageNoteTest : public ::testing::TestWithParam<HostKind> {};
INSTANTIATE_TEST_SUITE_P(Bindings, InsertBlankPageNoteTest, ::testing::ValuesIn(testsupport::kBothBindings),
                         testsupport::BindingName);

// Page 1 is full with ten body lines; the judge opens page 2. The note goes behind the judge's text
// wherever that lies: inside the story, before the final mark, or behind it.
TEST_P(InsertBlankPageNoteTest, WritesTheNoteBehindTargetBWhenItsPageStartsAfterTargetA) {
  const struct {
    const char* name;
    std::vector<Row> closing;
    params::BlankPageNote note;
    Texts closingAfter;  // the paragraphs from the judge's on
  } cases[] = {
      {"inside the story", {kJudge, kDate}, NoteAfterJudge(), {u"审判员甲", kNoteText, u"", kDate.text}},
      {"behind trailing blanks' first mark",
       {{u"Judge", u"审判员甲", 0, 2}, kDate},
       NoteAfterJudge(),
       {u"审判员甲", kNoteText, u"", u"", u"", kDate.text}},
      {"one before the content end", {kJudge}, NoteAfterJudge(), {u"审判员甲", kNoteText}},
      {"at the content end",
       {kJudge, {u"Other", u""}},
       {u"WritContent", u"Last", u"Other", u"Last", kNoteText},
       {u"审判员甲", u"", kNoteText}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedDocument doc(GetParam(), BodyThen(10, c.closing));
    ASSERT_EQ(doc.Paragraph(u"审判员甲").page, 2);

    InsertBlankPageNote(GetParam(), doc.document, doc.segments, c.note);

    const auto texts = doc.Texts();
    ASSERT_GE(texts.size(), 10u + c.closingAfter.size());
    EXPECT_EQ(Texts(texts.begin() + 10, texts.end()), c.closingAfter);
    const auto note = doc.Paragraph(kNoteText);
    EXPECT_FLOAT_EQ(note.font.size, 16.0f);
    EXPECT_EQ(note.format.alignment, 0);
  }
}

TEST_P(InsertBlankPageNoteTest, WritesNothingUnlessTargetBsPageHoldsNothingUpToTargetA) {
  const struct {
    const char* name;
    int bodyLines;
    params::BlankPageNote note;
  } cases[] = {
      {"one page", 3, NoteAfterJudge()},
      {"target A ends on target B's page", 12, NoteAfterJudge()},
      {"note off", 10, {u"", u"Last", u"Judge", u"Last", kNoteText}},
      {"target A refers to nothing", 10, {u"WritContent", u"first", u"Judge", u"Last", kNoteText}},
      {"target B refers to nothing", 10, {u"WritContent", u"Last", u"Clerk", u"Last", kNoteText}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PagedDocument doc(GetParam(), BodyThen(c.bodyLines, {kJudge, kDate}));
    doc.ShowDraftView();
    const auto before = doc.View().Text();

    InsertBlankPageNote(GetParam(), doc.document, doc.segments, c.note);

    EXPECT_EQ(doc.View().Text(), before);
    // The view is set up for the page test whatever follows.
    EXPECT_EQ(doc.View().Display().viewType, 3);
    EXPECT_FALSE(doc.View().Display().viewOption11);
  }
}

// The bindings differ in the page count and in the form of Selection.GoTo's arguments; both walk
// the pages from the last down, reaching the last page in two moves.
TEST_P(InsertBlankPageNoteTest, ScansThePagesInTheBindingsArgumentForm) {
  PagedDocument doc(GetParam(), BodyThen(25, {kJudge}));  // three pages, the judge on page 3
  InsertBlankPageNote(GetParam(), doc.document, doc.segments, {u"WritContent", u"First", u"Judge", u"Last", kNoteText});

  const bool primary = GetParam() == HostKind::Primary;
  const std::vector<std::string> argumentTypes =
      primary ? std::vector<std::string>{"VT_BYREF|VT_I4", "VT_BYREF|VT_I4", "VT_BYREF|VT_I4", "VT_BYREF|VT_BSTR"}
              : std::vector<std::string>{"VT_I4", "VT_I4", "VT_I4", "VT_BSTR"};
  std::vector<std::pair<std::int32_t, std::u16string>> moves;  // which, page name
  for (const auto& call : doc.Journal().Of(u"Selection", u"GoTo")) {
    EXPECT_EQ(call.argumentTypes, argumentTypes);
    moves.emplace_back(call.arguments[1].ToInt32(), call.arguments[3].ToText());
  }
  // Target A (the first body line) ends before page 3: the scan ends there.
  EXPECT_EQ(moves, (std::vector<std::pair<std::int32_t, std::u16string>>{{3, u"3"}, {2, u"3"}}));
  EXPECT_EQ(doc.Journal().Of(u"Document", u"ComputeStatistics").size(), primary ? 1u : 0u);
  EXPECT_EQ(doc.Journal().Of(u"Pages", u"Count").size(), primary ? 0u : 1u);
  EXPECT_EQ(doc.Paragraph(kNoteText).page, 3);
}

}  // namespace
}  // namespace engine::notetest
