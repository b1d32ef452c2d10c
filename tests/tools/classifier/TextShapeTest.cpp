#include "tools/classifier/TextShape.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

struct ShapeCase {
  std::u16string_view text;
  bool expected;
};

TEST(TextShape, ChineseDates) {
  const ShapeCase cases[] = {
      {u"二〇二四年三月五日", true},      {u"二○二四年十二月三十一日", true}, {u"二零二三年十月十日", true},
      {u"二〇二四年十一月二十日", true},  {u"二〇二四年三月三十二日", false}, {u"二〇二四年十三月一日", false},
      {u"二〇二四年三月〇日", false},     {u"2024年3月5日", false},           {u"二〇二四年三月五日，", false},
      {u"二〇二四年三月", false},         {u"二〇二四年三月五日原告", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsChineseDate(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
}

TEST(TextShape, CaseNumbers) {
  const ShapeCase cases[] = {
      {u"（2024）京0105民初12345号", true}, {u"(2024)京0105民初12345号", true}, {u"〔2023〕沪01民终678号", true},
      {u"【2024】最高法民申9号", true},     {u"（２０２４）京0105民初1号", true}, {u"（2024）京0105民初12345号之一", true},
      {u"（2024）京0105民初号", false},     {u"（2024京0105民初12号", false},     {u"（24）京0105民初12号", false},
      {u"（2024）京0105民初12号，", false}, {u"（2024）京0105民初12号之", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCaseNumber(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
}

TEST(TextShape, TrailingBlanksGoLeadingOnesStay) {
  EXPECT_EQ(TrimTrailingBlanks(u"　　正文。 \t　"), u"　　正文。");
  EXPECT_EQ(TrimTrailingBlanks(u" \u3000 "), u"");
  EXPECT_EQ(Compact(u"审 判\u3000长\t张三"), u"审判长张三");
}

}  // namespace
}  // namespace tools
