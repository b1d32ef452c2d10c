#include "tools/classifier/TextShape.h"

#include <algorithm>
#include <iterator>

namespace tools {
namespace {

bool IsIdeograph(char16_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xD800 && c <= 0xDFFF);  // a surrogate half: a rare ideograph outside the BMP
}

bool IsDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }

int DigitValue(char16_t c) { return c <= u'9' ? c - u'0' : c - u'０'; }

constexpr std::u16string_view kOpenBrackets = u"（(〔[【［";
constexpr std::u16string_view kCloseBrackets = u"）)〕]】］";

bool IsOneOf(char16_t c, std::u16string_view set) { return set.find(c) != std::u16string_view::npos; }

// Reads a Chinese number from 1 to `limit` (一 … 九, 十, 十一, 二十, 二十三 …) at the front of
// `text`, advancing it; false when none is there or it is out of range.
bool ReadChineseNumber(std::u16string_view& text, int limit) {
  static constexpr std::u16string_view kDigits = u"〇一二三四五六七八九";
  auto digit = [&](std::size_t at) -> int {
    if (at >= text.size()) return -1;
    auto found = kDigits.find(text[at]);
    return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
  };
  int value = 0;
  std::size_t used = 0;
  if (int tens = digit(0); tens >= 2 && used + 1 < text.size() && text[1] == u'十') {
    value = tens * 10;
    used = 2;
  } else if (!text.empty() && text[0] == u'十') {
    value = 10;
    used = 1;
  }
  if (int ones = digit(used); ones >= 1) {
    value += ones;
    ++used;
  }
  if (used == 0 || value < 1 || value > limit) return false;
  text.remove_prefix(used);
  return true;
}

// Reads a number of one or two digits from 1 to `limit` at the front of `text`, advancing it.
bool ReadArabicNumber(std::u16string_view& text, int limit) {
  int value = 0;
  std::size_t used = 0;
  while (used < 2 && used < text.size() && IsDigit(text[used])) value = value * 10 + DigitValue(text[used++]);
  if (used == 0 || value < 1 || value > limit) return false;
  text.remove_prefix(used);
  return true;
}

bool TakePrefix(std::u16string_view& text, std::u16string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The value of one digit as a date may be typed: ASCII, full-width, a Chinese numeral or a zero
// look-alike (the circle, 零, the letter O); -1 for any other character.
int AnyDigitValue(char16_t c) {
  if (IsDigit(c)) return DigitValue(c);
  static constexpr std::u16string_view kChinese = u"〇一二三四五六七八九";
  if (const auto found = kChinese.find(c); found != std::u16string_view::npos) return static_cast<int>(found);
  return IsOneOf(c, u"○零OoＯｏ◯Οο") ? 0 : -1;
}

// Reads a month or day from 1 to `limit` followed by `terminator`, advancing past both: counted in
// Chinese numerals (十二, 二十三) or written digit by digit in any digit form (03, 一〇, ０３).
bool ReadDatePart(std::u16string_view& text, int limit, std::u16string_view terminator) {
  std::u16string_view counted = text;
  if (ReadChineseNumber(counted, limit) && TakePrefix(counted, terminator)) {
    text = counted;
    return true;
  }
  int value = 0;
  std::size_t used = 0;
  while (used < 2 && used < text.size() && AnyDigitValue(text[used]) >= 0) value = value * 10 + AnyDigitValue(text[used++]);
  std::u16string_view rest = text.substr(used);
  if (used == 0 || value < 1 || value > limit || !TakePrefix(rest, terminator)) return false;
  text = rest;
  return true;
}

}  // namespace

bool IsBlank(char16_t c) { return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x3000; }

std::u16string_view TrimBlanks(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::u16string Compact(std::u16string_view text) {
  std::u16string result;
  return std::u16string(Compact(text, result));
}

std::u16string_view Compact(std::u16string_view text, std::u16string& room) {
  const auto first = std::find_if(text.begin(), text.end(), IsBlank);
  if (first == text.end()) return text;
  room.assign(text.begin(), first);
  std::copy_if(first, text.end(), std::back_inserter(room), [](char16_t c) { return !IsBlank(c); });
  return room;
}

bool HasPunctuation(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) {
    switch (c) {
      case u'，': case u'。': case u'；': case u'：': case u'、': case u'！': case u'？':
      case u',': case u'.': case u';': case u':': case u'!': case u'?':
        return true;
      default:
        return false;
    }
  });
}

bool IsChineseDate(std::u16string_view text) {
  if (text.size() < 7) return false;
  for (int i = 0; i < 4; ++i)
    if (!IsOneOf(text[i], u"〇○零一二三四五六七八九")) return false;
  text.remove_prefix(4);
  return TakePrefix(text, u"年") && ReadChineseNumber(text, 12) && TakePrefix(text, u"月") &&
         ReadChineseNumber(text, 31) && TakePrefix(text, u"日") && text.empty();
}

bool IsArabicDate(std::u16string_view text) {
  if (text.size() < 7) return false;
  for (int i = 0; i < 4; ++i)
    if (!IsDigit(text[i])) return false;
  text.remove_prefix(4);
  return TakePrefix(text, u"年") && ReadArabicNumber(text, 12) && TakePrefix(text, u"月") &&
         ReadArabicNumber(text, 31) && TakePrefix(text, u"日") && text.empty();
}

bool IsDate(std::u16string_view text) {
  if (text.size() < 6) return false;
  for (int i = 0; i < 4; ++i)
    if (AnyDigitValue(text[i]) < 0) return false;
  text.remove_prefix(4);
  if (TakePrefix(text, u"年")) return ReadDatePart(text, 12, u"月") && ReadDatePart(text, 31, u"日") && text.empty();
  // Year, month and day joined by one separator, the same both times.
  if (text.empty() || !IsOneOf(text.front(), u"-./－．／")) return false;
  const std::u16string separator(1, text.front());
  text.remove_prefix(1);
  return ReadDatePart(text, 12, separator) && ReadDatePart(text, 31, u"") && text.empty();
}

bool IsCopyNote(std::u16string_view text) {
  if (text.ends_with(u"。")) text.remove_suffix(1);
  if (text.size() > 16 || HasPunctuation(text)) return false;
  const bool original = text.find(u"原本") != std::u16string_view::npos || text.find(u"原件") != std::u16string_view::npos;
  return original && (text.ends_with(u"无异") || text.ends_with(u"无误") || text.ends_with(u"相符") || text.ends_with(u"一致"));
}

bool IsSealNote(std::u16string_view text) {
  if (text.size() >= 2 && IsOneOf(text.front(), kOpenBrackets) && IsOneOf(text.back(), kCloseBrackets))
    text = text.substr(1, text.size() - 2);
  return text == u"院印" || text == u"印" || text == u"公章" || text == u"院章" || text == u"法院印";
}

std::u16string_view WithoutTrailingNote(std::u16string_view text) {
  if (text.empty() || !IsOneOf(text.back(), kCloseBrackets)) return text;
  const auto open = text.find_last_of(kOpenBrackets);
  return open == std::u16string_view::npos || open == 0 ? text : text.substr(0, open);
}

std::u16string WithoutNotes(std::u16string_view text) {
  std::u16string result;
  int depth = 0;
  for (char16_t c : text) {
    if (IsOneOf(c, kOpenBrackets)) {
      ++depth;
    } else if (depth > 0 && IsOneOf(c, kCloseBrackets)) {
      --depth;
    } else if (depth == 0) {
      result += c;
    }
  }
  return result;
}

bool IsCaseNumber(std::u16string_view text) {
  if (text.size() < 8 || !IsOneOf(text[0], kOpenBrackets)) return false;
  for (int i = 1; i <= 4; ++i)
    if (!IsDigit(text[i])) return false;
  if (!IsOneOf(text[5], kCloseBrackets)) return false;
  text.remove_prefix(6);
  // An appended part number: "…号之一".
  if (auto tail = text.rfind(u"号之"); tail != std::u16string_view::npos && tail + 2 < text.size()) {
    auto number = text.substr(tail + 2);
    if (!ReadChineseNumber(number, 99) || !number.empty()) return false;
    text = text.substr(0, tail + 1);
  }
  if (text.size() < 3 || text.back() != u'号' || !IsDigit(text[text.size() - 2])) return false;
  return std::all_of(text.begin(), text.end() - 1, [](char16_t c) { return IsIdeograph(c) || IsDigit(c); });
}

bool IsPersonName(std::u16string_view text) {
  if (!text.empty() && IsOneOf(text.front(), u"：:")) text.remove_prefix(1);
  if (text.empty() || text.size() > 8) return false;
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return IsIdeograph(c) || IsOneOf(c, u"·•・×*＊"); });
}

}  // namespace tools
