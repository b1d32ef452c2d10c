// The gap sequence behind a story's paragraphs: replacements anywhere, in any order, give what a
// plain vector gives.

#include <gtest/gtest.h>

#include <vector>

#include "docmodel/GapVector.h"

namespace {

std::vector<int> Items(const docmodel::GapVector<int>& gap) {
  std::vector<int> items;
  for (std::size_t i = 0; i < gap.size(); ++i) items.push_back(gap[i]);
  return items;
}

TEST(GapVector, ReplacementsAnywhereMatchAPlainVector) {
  const struct {
    std::size_t at, removed, added;
  } edits[] = {
      {0, 0, 3},  {3, 0, 2},   {1, 1, 4},  {0, 2, 0}, {6, 1, 1}, {2, 0, 40},  // grows past its gap
      {44, 1, 0}, {10, 20, 1}, {0, 0, 1},  {5, 3, 3}, {1, 0, 0}, {0, 25, 0},
  };
  docmodel::GapVector<int> gap;
  gap.Assign({100, 101, 102, 103, 104, 105, 106});
  std::vector<int> expected = {100, 101, 102, 103, 104, 105, 106};
  int next = 0;
  for (const auto& e : edits) {
    std::vector<int> added;
    for (std::size_t k = 0; k < e.added; ++k) added.push_back(next++);
    expected.erase(expected.begin() + static_cast<long>(e.at), expected.begin() + static_cast<long>(e.at + e.removed));
    expected.insert(expected.begin() + static_cast<long>(e.at), added.begin(), added.end());
    gap.Replace(e.at, e.removed, added);
    ASSERT_EQ(Items(gap), expected) << "after replacing " << e.removed << " at " << e.at << " by " << e.added;
  }
}

}  // namespace
