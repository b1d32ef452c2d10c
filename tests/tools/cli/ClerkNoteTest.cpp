// What a Word file held that is not kept, in a clerk's words: what it was and whether it matters.

#include <gtest/gtest.h>

#include "tools/quorin-format/ClerkNote.h"

namespace tools {
namespace {

using messages::Language;

TEST(ClerkNote, SaysWhatWasNotKeptAndWhetherItMatters) {
  const struct {
    const char* technical;
    Language language;
    const char* said;
  } cases[] = {
      {"paragraph formatting <w:suppressAutoHyphens>", Language::Chinese,
       "原文段落的“不自动断字”设置未保留；排版会按标准重新设置每个段落，不影响结果"},
      {"paragraph formatting <w:suppressAutoHyphens>", Language::English,
       "the paragraphs' setting \"no automatic hyphenation\" was not kept; formatting sets every paragraph anew, so the "
       "result is the same"},
      {"character formatting <w:emphasisMark>", Language::English,
       "the characters' setting \"emphasisMark\" was not kept; text that had it may look slightly different: check it"},
      {"list numbers in the format \"chineseCounting\" (shown as decimal numbers)", Language::Chinese,
       "“chineseCounting”格式的编号显示为 1、2、3；请核对带编号的段落"},
      {"something new", Language::English, "not kept: something new"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(messages::Text(ClerkNoteOf(c.technical, c.language), c.language), c.said) << c.technical;
}

}  // namespace
}  // namespace tools
