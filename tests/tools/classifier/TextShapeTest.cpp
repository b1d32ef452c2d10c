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

TEST(TextShape, ArabicDates) {
  const ShapeCase cases[] = {
      {u"2025年6月9日", true},   {u"2025年06月09日", true}, {u"２０２５年１２月３１日", true},
      {u"2025年13月1日", false}, {u"2025年6月0日", false},  {u"2025年6月32日", false},
      {u"25年6月9日", false},    {u"2025年6月9", false},    {u"2025年6月9日，", false},
      {u"2025年6月100日", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsArabicDate(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
}

// Every form a court's date line is typed in: digits of every kind, zero look-alikes, counted or
// digit-by-digit months and days, separators.
TEST(TextShape, DatesInEveryForm) {
  const ShapeCase cases[] = {
      {u"二〇二四年三月五日", true},   {u"二0二四年三月五日", true},    {u"二O二四年十二月三十一日", true},
      {u"二Ｏ二四年三月五日", true},   {u"二○二四年一〇月五日", true},  {u"二〇二四年3月5日", true},
      {u"2024年03月05日", true},       {u"２０２４年３月５日", true},   {u"2O24年3月5日", true},
      {u"2024.3.5", true},             {u"2024-03-05", true},           {u"２０２４．３．５", true},
      {u"二〇二四年三月〇日", false},  {u"二〇二四年十三月五日", false}, {u"2024年3月32日", false},
      {u"2024.3-5", false},            {u"2024年3月", false},           {u"二〇二四年三月五日上午", false},
      {u"24年3月5日", false},          {u"2024年3月5日，", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDate(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
}

TEST(TextShape, CopyAndSealNotes) {
  const ShapeCase copies[] = {
      {u"本件与原本核对无异", true}, {u"此件与原件核对无误", true}, {u"本件与原本核对无异。", true},
      {u"本复印件与原件相符", true}, {u"本件与原本核对无异，特此证明", false}, {u"原本已送达", false},
  };
  for (const auto& c : copies) EXPECT_EQ(IsCopyNote(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
  const ShapeCase seals[] = {{u"（院印）", true}, {u"〔院印〕", true}, {u"院印", true}, {u"（印）", true}, {u"（院印）本院", false}};
  for (const auto& c : seals) EXPECT_EQ(IsSealNote(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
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

TEST(TextShape, BlanksAndNotes) {
  EXPECT_EQ(TrimBlanks(u"\u3000\u3000 正文　二。 \t\u3000"), u"正文　二。");
  EXPECT_EQ(TrimBlanks(u" \u3000 "), u"");
  EXPECT_EQ(Compact(u"审 判\u3000长\t张三"), u"审判长张三");
  EXPECT_EQ(WithoutTrailingNote(u"民事判决书（小额诉讼程序）"), u"民事判决书");
  EXPECT_EQ(WithoutTrailingNote(u"（院印）"), u"（院印）");  // all note: nothing before it
  EXPECT_EQ(WithoutNotes(u"张某（曾用名张三（幼名））、李某(化名)"), u"张某、李某");
}

}  // namespace
}  // namespace tools
