// Bookmarks: names, order, lookup, and how they move or vanish with edits.

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;
namespace disp = automation::disp;

AutomationObject Bookmarks(const Doc& doc) { return doc.document.Get<AutomationObject>(disp::document::Bookmarks); }

void Add(const Doc& doc, std::u16string name, const AutomationObject& range) {
  Bookmarks(doc).Call(disp::bookmarks::Add, {Variant::Text(std::move(name)), Variant::ByRef(range.AsArgument())});
}

docmodel::BookmarkSnapshot Only(const Doc& doc) {
  const auto all = doc.View().Bookmarks();
  EXPECT_EQ(all.size(), 1u);
  return all.empty() ? docmodel::BookmarkSnapshot{} : all[0];
}

TEST(Bookmarks, NamesAreCheckedLikeWords) {
  const std::u16string forty(40, u'a');
  const struct {
    std::u16string name;
    bool valid;
  } cases[] = {
      {u"a", true},        {u"quorin1_Judge_0_", true}, {forty, true},    {u"判决书_1", true},
      {u"", false},        {u"1abc", false},            {u"_abc", false}, {u"a-b", false},
      {u"a b", false},     {forty + u"a", false},
  };
  for (const auto& c : cases) {
    Doc doc("text");
    try {
      Add(doc, c.name, doc.Range(0, 2));
      EXPECT_TRUE(c.valid) << docfixture::Utf8(c.name);
    } catch (const AutomationError& error) {
      EXPECT_FALSE(c.valid) << docfixture::Utf8(c.name);
      EXPECT_EQ(static_cast<std::uint32_t>(error.Code()), 0x800A16C4u);
      EXPECT_STREQ(error.what(), "Bad bookmark name.");
    }
  }
}

TEST(Bookmarks, ItemsAreAlphabeticalAndNamesIgnoreCase) {
  Doc doc("abcdef");
  Add(doc, u"beta", doc.Range(0, 1));
  Add(doc, u"Alpha", doc.Range(2, 3));
  Add(doc, u"gamma", doc.Range(4, 5));
  const auto bookmarks = Bookmarks(doc);
  EXPECT_EQ(bookmarks.Get<int>(disp::bookmarks::Count), 3);
  std::u16string order;
  for (int i = 1; i <= 3; ++i)
    order += bookmarks.Call<AutomationObject>(disp::bookmarks::Item, {Variant::ByRef(Variant::I4(i))})
                 .Get<std::u16string>(disp::bookmark::Name);
  EXPECT_EQ(order, u"Alphabetagamma");
  EXPECT_EQ(bookmarks.Call<AutomationObject>(disp::bookmarks::Item, {Variant::Text(u"ALPHA")})
                .Get<AutomationObject>(disp::bookmark::Range)
                .Get<int>(disp::range::Start),
            2);
  EXPECT_THROW(bookmarks.Call(disp::bookmarks::Item, {Variant::Text(u"delta")}), AutomationError);
  EXPECT_THROW(bookmarks.Call(disp::bookmarks::Item, {Variant::I4(4)}), AutomationError);
}

TEST(Bookmarks, AddingAnExistingNameMovesIt) {
  Doc doc("abcdef");
  Add(doc, u"mark", doc.Range(0, 1));
  Add(doc, u"MARK", doc.Range(3, 5));
  EXPECT_EQ(Only(doc), (docmodel::BookmarkSnapshot{u"mark", 3, 5}));
}

TEST(Bookmarks, InsertAfterLeavesTheBookmarkAlone) {
  Doc doc("abc|def");
  Add(doc, u"seg", doc.Range(0, 4));
  const auto range = Bookmarks(doc)
                         .Call<AutomationObject>(disp::bookmarks::Item, {Variant::Text(u"seg")})
                         .Get<AutomationObject>(disp::bookmark::Range);
  range.Call(disp::range::InsertAfter, {Variant::Text(u"\r")});
  EXPECT_EQ(Only(doc), (docmodel::BookmarkSnapshot{u"seg", 0, 4}));
  EXPECT_EQ(range.Get<int>(disp::range::End), 5);
}

TEST(Bookmarks, InsertBeforeExpandsTheBookmark) {
  Doc doc("abc|def");
  Add(doc, u"seg", doc.Range(4, 8));
  const auto range = Bookmarks(doc)
                         .Call<AutomationObject>(disp::bookmarks::Item, {Variant::Text(u"seg")})
                         .Get<AutomationObject>(disp::bookmark::Range);
  range.Call(disp::range::InsertBefore, {Variant::Text(u"\r\r")});
  EXPECT_EQ(Only(doc), (docmodel::BookmarkSnapshot{u"seg", 4, 10}));
  range.Call(disp::range::InsertAfter, {Variant::Text(u"X")});
  EXPECT_EQ(docfixture::Notation(doc.View()), "abc|||defX");
  // Behind the final mark nothing can go: the text lands in front of it, inside the bookmark.
  EXPECT_EQ(Only(doc), (docmodel::BookmarkSnapshot{u"seg", 4, 11}));
  EXPECT_EQ(range.Get<int>(disp::range::End), 11);
}

TEST(Bookmarks, TextAtTheBoundariesFallsInsideAtTheStartOutsideAtTheEnd) {
  Doc doc("abcdef");
  Add(doc, u"mid", doc.Range(2, 4));
  doc.Range(2, 2).Put(disp::range::Text, Variant::Text(u"X"));
  doc.Range(5, 5).Put(disp::range::Text, Variant::Text(u"Y"));
  EXPECT_EQ(Only(doc), (docmodel::BookmarkSnapshot{u"mid", 2, 5}));
}

TEST(Bookmarks, ReplacingAllOfItsTextDeletesTheBookmark) {
  Doc doc("abcdef");
  Add(doc, u"full", doc.Range(1, 3));
  Add(doc, u"empty", doc.Range(5, 5));
  Bookmarks(doc)
      .Call<AutomationObject>(disp::bookmarks::Item, {Variant::Text(u"full")})
      .Get<AutomationObject>(disp::bookmark::Range)
      .Put(disp::range::Text, Variant::Text(u"XY"));
  Bookmarks(doc)
      .Call<AutomationObject>(disp::bookmarks::Item, {Variant::Text(u"empty")})
      .Get<AutomationObject>(disp::bookmark::Range)
      .Put(disp::range::Text, Variant::Text(u"Z"));
  EXPECT_EQ(Only(doc), (docmodel::BookmarkSnapshot{u"empty", 5, 5})) << "an empty bookmark stays empty, its text to the right";
  EXPECT_EQ(doc.View().Text(), u"aXYdeZf\r");
}

TEST(Bookmarks, DeleteRemovesOnlyThatBookmark) {
  Doc doc("abc");
  Add(doc, u"one", doc.Range(0, 1));
  Add(doc, u"two", doc.Range(1, 2));
  Bookmarks(doc).Call<AutomationObject>(disp::bookmarks::Item, {Variant::I4(1)}).Call(disp::bookmark::Delete);
  EXPECT_EQ(Only(doc).name, u"two");
  EXPECT_EQ(doc.View().Text(), u"abc\r") << "the text stays";
}

// What a Bookmark object held by a script answers while its bookmark goes and comes back.
TEST(Bookmarks, AHeldBookmarkFailsOnceItIsGoneAndFindsOneAddedUnderItsName) {
  Doc doc("abcdef");
  Add(doc, u"kept", doc.Range(0, 1));
  Add(doc, u"gone", doc.Range(2, 4));
  auto item = [&](std::u16string name) { return Bookmarks(doc).Call<AutomationObject>(disp::bookmarks::Item, {Variant::Text(name)}); };
  const auto held = item(u"gone"), kept = item(u"kept");
  auto expectGone = [&](const char* after) {
    try {
      held.Get<std::int32_t>(disp::bookmark::Start);
      ADD_FAILURE() << "the held bookmark still answers after " << after;
    } catch (const AutomationError& error) {
      EXPECT_EQ(static_cast<std::uint32_t>(error.Code()), 0x800A1735u) << after;
    }
    EXPECT_EQ(kept.Get<std::u16string>(disp::bookmark::Name), u"kept") << after;
  };
  EXPECT_EQ(held.Get<std::int32_t>(disp::bookmark::Start), 2);
  item(u"GONE").Call(disp::bookmark::Delete);  // through another object, by its name in another case
  expectGone("a delete");
  Add(doc, u"gone", doc.Range(4, 5));
  EXPECT_EQ(held.Get<std::int32_t>(disp::bookmark::Start), 4) << "a bookmark added under its name";
  doc.Range(4, 5).Put(disp::range::Text, Variant::Text(u"Z"));
  expectGone("an edit that replaced all its text");
}

TEST(Bookmarks, ParagraphBookmarkFollowsEditsBeforeIt) {
  Doc doc("一|二|三");
  Add(doc, u"p3", doc.ParagraphRange(3));
  doc.ParagraphRange(1).Call(disp::range::Delete, {Variant::ByRef(Variant::I4(1)), Variant::ByRef(Variant::I4(1))});
  doc.Range(0, 1).Put(disp::range::Text, Variant::Text(u"二二二"));
  EXPECT_EQ(Only(doc), (docmodel::BookmarkSnapshot{u"p3", 4, 6}));
  docfixture::ExpectInvariants(doc.View());
}

}  // namespace
