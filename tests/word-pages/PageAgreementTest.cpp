// The measure of agreement with Word's pages, as agreement.py counts it.

#include <gtest/gtest.h>

#include "PageAgreement.h"

namespace tools::testing {
namespace {

TEST(PageAgreement, StartKeyIsTheFirstTenVisibleCharactersOrTheEmptyParagraph) {
  const struct {
    const char* line;
    const char* key;
  } cases[] = {
      {"2\t5\t0\t第一章　绪论 本章介绍系统的设计与实现\tmarker", "第一章绪论本章介绍系"},  // U+3000 and spaces are no characters
      {"3\t9\t4\t\\t甲[obj]乙", "\\t甲[obj]乙"},  // shown tabs and objects are, as printed
      {"4\t12\t0\t", "#12"},                  // an empty paragraph
      {"4\t12\t0\t\u3000 \u00A0", "#12"},     // one of white space only
      {"5\t7\t0\t𠀀𠀁𠀂𠀃𠀄𠀅𠀆𠀇𠀈𠀉𠀊", "𠀀𠀁𠀂𠀃𠀄𠀅𠀆𠀇𠀈𠀉"},  // characters, not UTF-16 units
  };
  for (const auto& c : cases) EXPECT_EQ(StartKey(c.line), c.key) << c.line;
}

TEST(PageAgreement, CountsWordsStartsAfterTheFirstAndRefusedFilesAsMisses) {
  const std::vector<std::string> word = {"1\t1\t0\t甲", "2\t3\t0\t乙乙", "3\t5\t0\t", "4\t8\t2\t丁"};
  const FileAgreement moved = Compare("a.docx", word, {"1\t1\t0\t甲", "2\t3\t0\t乙 乙", "3\t6\t0\t", "4\t9\t0\t丁"});
  EXPECT_EQ(moved.starts, 3);
  EXPECT_EQ(moved.matched, 2);  // 乙乙 and 丁 by their text wherever they stand; empty paragraph 5 is not 6
  EXPECT_EQ(moved.matchedAtParagraph, 1) << "丁 starts paragraph 9 in ours, not 8";
  const FileAgreement first = Compare("b.docx", word, {"1\t1\t0\t乙乙"});
  EXPECT_EQ(first.matched, 0) << "the first page is no page start";
  AgreementTotals totals;
  totals.Add(moved);
  totals.Add(first);
  totals.Add(Refused("c.docx", word, "cannot keep a drawing"));
  EXPECT_EQ(Summary(totals), "Word files 3, read 2, page count equal 1 (33 %), page starts matched 2/9 (22 %), at their paragraph 1 (11 %)");
}

}  // namespace
}  // namespace tools::testing
