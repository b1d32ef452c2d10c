// The block list behind a story's paragraphs: replacements anywhere, in any order, across blocks,
// give what a plain vector gives, with every paragraph's number and start right.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "docmodel/text/ParagraphList.h"
#include "docmodel/text/Story.h"

namespace {

using Records = std::vector<std::unique_ptr<docmodel::ParagraphRecord>>;

// Paragraph i of the model has i % 5 characters before its mark; its text names it.
Records Make(int from, int count) {
  Records records;
  for (int i = from; i < from + count; ++i) {
    auto record = std::make_unique<docmodel::ParagraphRecord>();
    record->text = std::u16string(static_cast<std::size_t>(i % 5), static_cast<char16_t>(u'A' + i % 26));
    records.push_back(std::move(record));
  }
  return records;
}

void ExpectSame(const docmodel::ParagraphList& list, const std::vector<const docmodel::ParagraphRecord*>& model) {
  ASSERT_EQ(list.size(), model.size());
  int start = 0;
  for (std::size_t i = 0; i < model.size(); ++i) {
    ASSERT_EQ(&list[i], model[i]) << "paragraph " << i;
    ASSERT_EQ(list.NumberOf(*model[i]), i);
    ASSERT_EQ(list.Start(i), start) << "paragraph " << i;
    ASSERT_EQ(list.StartOf(*model[i]), start);
    for (int offset = start; offset < start + model[i]->Length(); ++offset) {
      ASSERT_EQ(list.NumberAt(offset), i) << offset;
      const auto place = list.PlaceAt(offset);
      ASSERT_EQ(place.paragraph, model[i]) << offset;
      ASSERT_EQ(place.start, start) << offset;
    }
    start += model[i]->Length();
  }
}

TEST(ParagraphList, ReplacementsAnywhereMatchAPlainVector) {
  const struct {
    std::size_t at, removed;
    int added;
  } edits[] = {
      {0, 0, 3},    {150, 0, 200},  // a block grows past twice its size and is cut
      {10, 120, 1}, {0, 1, 0},     {299, 0, 1},  // removals across blocks, the first, the end
      {64, 64, 64}, {5, 200, 0},   {0, 0, 1},    {3, 2, 500}, {1, 0, 0},
  };
  docmodel::ParagraphList list;
  Records initial = Make(0, 300);
  std::vector<const docmodel::ParagraphRecord*> model;
  for (const auto& r : initial) model.push_back(r.get());
  list.Assign(std::move(initial));
  ExpectSame(list, model);
  int next = 1000;
  for (const auto& e : edits) {
    SCOPED_TRACE(::testing::Message() << "replacing " << e.removed << " at " << e.at << " by " << e.added);
    Records added = Make(next, e.added);
    next += e.added;
    std::vector<const docmodel::ParagraphRecord*> pointers;
    for (const auto& r : added) pointers.push_back(r.get());
    model.erase(model.begin() + static_cast<long>(e.at), model.begin() + static_cast<long>(e.at + e.removed));
    model.insert(model.begin() + static_cast<long>(e.at), pointers.begin(), pointers.end());
    list.Replace(e.at, e.removed, added);
    ExpectSame(list, model);
  }
}

}  // namespace
