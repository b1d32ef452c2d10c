#include "docmodel/text/ListNumbering.h"

#include <algorithm>

namespace docmodel {
namespace {

std::u16string Decimal(int value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Word's letters: a..z, then aa..zz, aaa..: the letter repeated.
std::u16string Letters(int value, char16_t first) {
  if (value < 1) return Decimal(value);
  const int times = (value - 1) / 26 + 1;
  return std::u16string(static_cast<std::size_t>(times), static_cast<char16_t>(first + (value - 1) % 26));
}

std::u16string Roman(int value, bool upper) {
  if (value < 1 || value > 3999) return Decimal(value);
  static constexpr std::pair<int, const char*> kParts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                                           {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                                                           {5, "v"},    {4, "iv"},   {1, "i"}};
  std::u16string text;
  for (const auto& [amount, letters] : kParts)
    for (; value >= amount; value -= amount)
      for (const char* c = letters; *c; ++c) text += static_cast<char16_t>(upper ? *c - 'a' + 'A' : *c);
  return text;
}

// The Chinese counting numerals: 一 … 十, 十一, 二十, 一百, 一百零一, 一千, 一万.
std::u16string ChineseCounting(int value) {
  if (value < 1 || value > 99999) return Decimal(value);
  static constexpr char16_t kDigits[] = u"〇一二三四五六七八九";
  static constexpr char16_t kUnits[] = {u'万', u'千', u'百', u'十', 0};
  static constexpr int kPowers[] = {10000, 1000, 100, 10, 1};
  std::u16string text;
  bool zero = false;  // a zero digit waits for the next non-zero one
  for (int i = 0; i < 5; ++i) {
    const int digit = value / kPowers[i] % 10;
    if (digit == 0) {
      zero = !text.empty();
      continue;
    }
    if (zero) text += u'零';
    zero = false;
    // Ten to nineteen say 十, 十一, not 一十.
    if (!(digit == 1 && kPowers[i] == 10 && text.empty())) text += kDigits[digit];
    if (kUnits[i]) text += kUnits[i];
  }
  return text;
}

std::u16string FullWidth(int value) {
  std::u16string text = Decimal(value);
  for (char16_t& c : text)
    if (c >= u'0' && c <= u'9') c = static_cast<char16_t>(c - u'0' + u'０');
  return text;
}

// Values of each level shown in `text`: %1..%9 replaced by the level's count in its format.
std::u16string Expand(const std::u16string& text, const ListInstance& list, const std::array<int, 9>& values,
                      std::vector<std::string>* unknownFormats) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
      const auto level = static_cast<std::size_t>(text[++i] - u'1');
      bool known = true;
      out += NumberText(list.levels[level].format, values[level], &known);
      if (!known && unknownFormats) unknownFormats->push_back(list.levels[level].format);
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::optional<ListReference> EffectiveList(const ListReference& paragraph, const ListReference& style) {
  ListReference effective;
  effective.list = paragraph.list >= 0 ? paragraph.list : style.list;
  effective.level = paragraph.level >= 0 ? paragraph.level : style.level;
  if (effective.list <= 0) return std::nullopt;
  effective.level = std::clamp(effective.level, 0, 8);
  return effective;
}

std::u16string NumberText(const std::string& format, int value, bool* known) {
  if (known) *known = true;
  if (format == "decimal") return Decimal(value);
  if (format == "chineseCounting" || format == "chineseCountingThousand") return ChineseCounting(value);
  if (format == "ideographTraditional") {
    static constexpr char16_t kStems[] = u"甲乙丙丁戊己庚辛壬癸";
    return value < 1 ? Decimal(value) : std::u16string(1, kStems[(value - 1) % 10]);
  }
  if (format == "upperLetter") return Letters(value, u'A');
  if (format == "lowerLetter") return Letters(value, u'a');
  if (format == "upperRoman") return Roman(value, true);
  if (format == "lowerRoman") return Roman(value, false);
  if (format == "decimalEnclosedCircle")
    return value >= 1 && value <= 20 ? std::u16string(1, static_cast<char16_t>(u'①' + value - 1)) : Decimal(value);
  if (format == "decimalFullWidth") return FullWidth(value);
  if (format == "bullet" || format == "none") return u"";
  if (known) *known = false;
  return Decimal(value);
}

std::optional<ListCounter::Label> ListCounter::Next(const ListReference& reference, std::vector<std::string>* unknownFormats) {
  const auto found = numbering_.lists.find(reference.list);
  if (found == numbering_.lists.end()) return std::nullopt;
  const ListInstance& list = found->second;
  const auto level = static_cast<std::size_t>(std::clamp(reference.level, 0, 8));
  Counts& counts = counts_[list.definition];
  if (!started_[reference.list]) {
    started_[reference.list] = true;
    for (std::size_t l = 0; l < 9; ++l)
      if (list.startOverride[l]) counts.used[l] = false;
  }
  const auto start = [&](std::size_t l) { return list.startOverride[l].value_or(list.levels[l].start); };
  const ListLevel& own = list.levels[level];
  counts.value[level] = counts.used[level] ? counts.value[level] + 1 : start(level);
  counts.used[level] = true;
  // The lower levels restart: after any higher level by default, or after the level they name.
  for (std::size_t lower = level + 1; lower < 9; ++lower) {
    const int restart = list.levels[lower].restart;
    if (restart == 0 || (restart > 0 && static_cast<std::size_t>(restart) <= level)) continue;
    counts.used[lower] = false;
  }
  std::array<int, 9> values{};
  for (std::size_t l = 0; l < 9; ++l) values[l] = counts.used[l] ? counts.value[l] : start(l);
  return Label{own.format == "bullet" ? own.text : Expand(own.text, list, values, unknownFormats), &own};
}

}  // namespace docmodel
