#include "tools/classifier/ReadableText.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

// What the classifier reads of a paragraph: no blanks, no invisible characters, no objects, and of
// a field only its result.
TEST(ReadableText, LeavesOutBlanksObjectsAndFieldCodes) {
  const struct {
    std::u16string_view text;
    std::u16string_view reading;
  } cases[] = {
      {u"审判员张某", u"审判员张某"},
      {u"审 判\u3000员\u00A0张\u200B某\uFEFF", u"审判员张某"},
      {u"\u0001审判员　张某\u0001", u"审判员张某"},
      {u"\u0008二〇二四年三月五日", u"二〇二四年三月五日"},
      {u"书记员\u0013 AUTHOR \\* MERGEFORMAT \u0014李某\u0015", u"书记员李某"},
      {u"第\u0013 PAGE \u0015页", u"第页"},  // a field without a result
      {u"\u0013 IF \u0013 PAGE \u00141\u0015 = 1 \u0014一\u0015号", u"一号"},  // a field in a field's code
      {u"\u0013 REF a \u0014甲\u0013 PAGE \u00142\u0015乙\u0015", u"甲2乙"},  // a field in a field's result
      {u"注\u0002", u"注"},
      {u"审判员张某\u0007", u"审判员张某"},  // a table cell's end mark
      {u" \u0001 ", u""},
  };
  for (const auto& c : cases) {
    std::u16string room;
    EXPECT_EQ(ReadableText(c.text, room), c.reading) << testing::PrintToString(std::u16string(c.text));
  }
}

}  // namespace
}  // namespace tools
