// Editing through Range: deletions, text writes and insertions, and how the edited range moves.

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;
namespace disp = automation::disp;

enum class Op { Delete, DeleteUnit, Text, InsertBefore, InsertAfter };

struct EditCase {
  const char* what;
  const char* document;
  int start, end;
  Op op;
  const char* text;  // Text / Insert*: the text ("\r" for marks); DeleteUnit: unit in text[0]-'0'
  const char* expected;
  int rangeStart, rangeEnd;  // the range afterwards
  int result = -1;           // Delete's result when checked
};

const EditCase kEdits[] = {
    {"non-collapsed delete removes the range", "abc|def", 1, 2, Op::Delete, "", "ac|def", 1, 1, 1},
    {"collapsed delete at a mark joins paragraphs", "ab|cd", 2, 2, Op::Delete, "", "abcd", 2, 2, 1},
    {"a paragraph's range goes with its mark", "ab|cd|ef", 3, 6, Op::Delete, "", "ab|ef", 3, 3, 1},
    {"the last paragraph's range removes the mark before it", "ab|cd", 3, 6, Op::Delete, "", "ab", 2, 3, 1},
    {"deleting everything keeps the final mark, still in the range", "ab|cd", 0, 6, Op::Delete, "", "", 0, 1, 1},
    {"nothing to delete at the final mark", "ab", 2, 2, Op::Delete, "", "ab", 2, 2, 0},
    {"word unit deletes to the next word", "ab cd", 0, 0, Op::DeleteUnit, "2", "cd", 0, 0, 1},
    {"paragraph unit deletes to the paragraph's end", "ab|cd", 1, 1, Op::DeleteUnit, "4", "acd", 1, 1, 1},
    {"text put replaces and covers the new text", "abc", 1, 2, Op::Text, "XY", "aXYc", 1, 3},
    {"text put on a collapsed range covers the new text", "abc", 1, 1, Op::Text, "XY", "aXYbc", 1, 3},
    {"a mark in the text splits the paragraph", "abc", 1, 1, Op::Text, "\r", "a|bc", 1, 2},
    {"text put up to the final mark stops before it", "ab", 0, 3, Op::Text, "", "", 0, 1},
    {"insert before expands the range", "abc", 1, 2, Op::InsertBefore, "X", "aXbc", 1, 3},
    {"insert after expands the range", "abc", 1, 2, Op::InsertAfter, "X", "abXc", 1, 3},
    {"insert after a mark starts the next paragraph", "ab|cd", 0, 3, Op::InsertAfter, "X", "ab|Xcd", 0, 4},
    {"insert after the final mark goes before it", "ab|cd", 3, 6, Op::InsertAfter, "X", "ab|cdX", 3, 7},
    {"insert after blank paragraphs", "ab|cd", 0, 3, Op::InsertAfter, "\r\r", "ab|||cd", 0, 5},
};

TEST(Editing, RangeEditsFollowWordsRules) {
  for (const auto& c : kEdits) {
    SCOPED_TRACE(c.what);
    Doc doc(c.document);
    const auto range = doc.Range(c.start, c.end);
    std::u16string value;
    for (const char* p = c.text; *p; ++p) value.push_back(static_cast<char16_t>(*p));
    int result = -1;
    switch (c.op) {
      case Op::Delete:
        result = range.Call<int>(disp::range::Delete, {});
        break;
      case Op::DeleteUnit:
        result = range.Call<int>(disp::range::Delete,
                                 {Variant::ByRef(Variant::Int(c.text[0] - '0')), Variant::ByRef(Variant::Int(1))});
        break;
      case Op::Text:
        range.Put(disp::range::Text, Variant::Text(value));
        break;
      case Op::InsertBefore:
        range.Call(disp::range::InsertBefore, {Variant::Text(value)});
        break;
      case Op::InsertAfter:
        range.Call(disp::range::InsertAfter, {Variant::Text(value)});
        break;
    }
    EXPECT_EQ(doc.Notation(), c.expected) << c.what;
    EXPECT_EQ(range.Get<int>(disp::range::Start), c.rangeStart) << c.what;
    EXPECT_EQ(range.Get<int>(disp::range::End), c.rangeEnd) << c.what;
    if (c.result >= 0) {
      EXPECT_EQ(result, c.result) << c.what;
    }
    docfixture::ExpectInvariants(doc.View());
  }
}

TEST(Editing, OtherRangesMoveWithEdits) {
  Doc doc("abc|def|ghi");
  const auto before = doc.Range(0, 2), around = doc.Range(1, 6), after = doc.ParagraphRange(3);
  doc.Range(4, 5).Put(disp::range::Text, Variant::Text(u"XYZ"));  // "d" -> "XYZ"
  EXPECT_EQ(before.Get<std::u16string>(disp::range::Text), u"ab");
  EXPECT_EQ(around.Get<std::u16string>(disp::range::Text), u"bc\rXYZe");
  EXPECT_EQ(after.Get<std::u16string>(disp::range::Text), u"ghi\r");
  doc.Range(0, 4).Call(disp::range::Delete, {});
  EXPECT_EQ(after.Get<std::u16string>(disp::range::Text), u"ghi\r") << "a range behind a deletion keeps its text";
  EXPECT_EQ(before.Get<int>(disp::range::Start), 0);
  EXPECT_EQ(before.Get<int>(disp::range::End), 0) << "a deleted range collapses where the deletion was";
}

TEST(Editing, NewParagraphsInheritTheParagraphTheyAreInsertedInto) {
  Doc doc("ab|cd");
  doc.ParagraphRange(2).Get<AutomationObject>(disp::range::ParagraphFormat).Put(disp::paragraphFormat::Alignment, Variant::I4(1));
  doc.ParagraphRange(2).Get<AutomationObject>(disp::range::Font).Put(disp::font::Size, Variant::Float(22));
  doc.Range(3, 3).Call(disp::range::InsertBefore, {Variant::Text(u"\r\r")});
  const auto view = doc.View();
  ASSERT_EQ(docfixture::Notation(view), "ab|||cd");
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(view.Paragraph(i).format.alignment, 1) << i;
  EXPECT_EQ(view.Paragraph(1).format.alignment, 0);
  EXPECT_EQ(view.Paragraph(2).font.size, 22) << "inserted marks take the font of the text they go before";
}

TEST(Editing, JoinedParagraphKeepsTheFirstParagraphsFormat) {
  Doc doc("ab|cd|ef");
  doc.ParagraphRange(1).Get<AutomationObject>(disp::range::ParagraphFormat).Put(disp::paragraphFormat::Alignment, Variant::I4(2));
  doc.Range(2, 3).Call(disp::range::Delete, {});  // the mark of "ab"
  EXPECT_EQ(doc.Notation(), "abcd|ef");
  EXPECT_EQ(doc.View().Paragraph(1).format.alignment, 2);
  doc.ParagraphRange(1).Call(disp::range::Delete, {});  // a whole paragraph: the next keeps its own format
  EXPECT_EQ(doc.Notation(), "ef");
  EXPECT_EQ(doc.View().Paragraph(1).format.alignment, 0);
}

TEST(Editing, StartAndEndPutsKeepTheRangeOrdered) {
  Doc doc("abcdef");
  const auto range = doc.Range(1, 3);
  range.Put(disp::range::Start, Variant::I4(5));
  EXPECT_EQ(range.Get<int>(disp::range::End), 5) << "a start beyond the end moves the end";
  range.Put(disp::range::End, Variant::I4(2));
  EXPECT_EQ(range.Get<int>(disp::range::Start), 2) << "an end before the start moves the start";
  range.Put(disp::range::End, Variant::I4(100));
  EXPECT_EQ(range.Get<int>(disp::range::End), 7) << "clamped to the story";
  EXPECT_THROW(doc.Range(-1, 2), automation::AutomationError);
  EXPECT_EQ(doc.Range(3, 100).Get<int>(disp::range::End), 7);
}

TEST(Editing, WholeStoryAndContentCoverTheStory) {
  Doc doc("ab|cd");
  const auto range = doc.Range(1, 1);
  range.Call(disp::range::WholeStory, {});
  EXPECT_EQ(range.Get<int>(disp::range::Start), 0);
  EXPECT_EQ(range.Get<int>(disp::range::End), 6);
  EXPECT_EQ(doc.document.Get<AutomationObject>(disp::document::Content).Get<std::u16string>(disp::range::Text), u"ab\rcd\r");
}

TEST(Editing, EveryEditAddsAnUndoEntryAndUndoClearEmptiesTheList) {
  Doc doc("ab");
  doc.Range(0, 0).Put(disp::range::Text, Variant::Text(u"x"));
  doc.Range(0, 1).Get<AutomationObject>(disp::range::Font).Put(disp::font::Bold, Variant::I4(1));
  EXPECT_EQ(doc.View().UndoEntries(), 2);
  doc.document.Call(disp::document::UndoClear);
  EXPECT_EQ(doc.View().UndoEntries(), 0);
}

}  // namespace
