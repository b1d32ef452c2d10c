// Removal of the styles and bookmarks an earlier run left: by the exact six-character prefix only.

#include "engine/PurgePrefixedItems.h"

#include <algorithm>

#include "EngineFixture.h"

namespace engine::test {
namespace {

bool Holds(const std::vector<std::u16string>& names, const std::u16string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

ENGINE_BOTH_BINDINGS(Purge);

TEST_P(Purge, RemovesPrefixedStylesAndBookmarksOnly) {
  EngineFixture fixture(GetParam(), "一|二|三");
  const std::vector<std::u16string> prefixed = {u"quorinCourtName1", u"quorin", u"quorin1000_Judge_1_"};
  const std::vector<std::u16string> others = {u"myquorinStyle", u"Quorin1", u"quori", u"x_quorin1001"};
  for (const auto& name : prefixed) fixture.AddStyle(name);
  for (const auto& name : others) fixture.AddStyle(name);
  int position = 0;
  for (const auto* names : {&prefixed, &others})
    for (const auto& name : *names) fixture.AddBookmark(name, position, position + 1), ++position;
  const auto builtIn = fixture.View().StyleNames().size() - prefixed.size() - others.size();

  PurgePrefixedItems(GetParam(), fixture.document);

  const auto styles = fixture.View().StyleNames();
  const auto bookmarks = fixture.BookmarkNames();
  for (const auto& name : prefixed) {
    EXPECT_FALSE(Holds(styles, name)) << "style kept";
    EXPECT_FALSE(Holds(bookmarks, name)) << "bookmark kept";
  }
  for (const auto& name : others) {
    EXPECT_TRUE(Holds(styles, name)) << "style removed";
    EXPECT_TRUE(Holds(bookmarks, name)) << "bookmark removed";
  }
  EXPECT_EQ(styles.size(), builtIn + others.size());
  EXPECT_EQ(fixture.Texts(), (std::vector<std::u16string>{u"一", u"二", u"三"}));
}

TEST_P(Purge, RemovesAdjacentPrefixedItemsWalkingBackwards) {
  // Neighbours in both collections: a forward walk would skip every second one.
  EngineFixture fixture(GetParam(), "一二三四");
  for (const auto* name : {u"quorinA0", u"quorinA1", u"quorinA2", u"quorinA3"}) fixture.AddStyle(name);
  for (int i = 0; i < 4; ++i) fixture.AddBookmark(u"quorin100" + std::u16string(1, u'0' + i) + u"_A_1_", i, i + 1);

  PurgePrefixedItems(GetParam(), fixture.document);

  EXPECT_TRUE(fixture.BookmarkNames().empty());
  for (const auto& name : fixture.View().StyleNames()) EXPECT_NE(name.substr(0, 6), u"quorin");
}

}  // namespace
}  // namespace engine::test
