#include "params/TextConventions.h"

#include <charconv>
#include <limits>
#include <string>

namespace params {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::size_t SkipWhiteSpace(std::u16string_view text, std::size_t at) {
  while (at < text.size() && IsWhiteSpace(text[at])) ++at;
  return at;
}

std::size_t SkipDigits(std::u16string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

std::u16string_view Trim(std::u16string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(0, end).substr(SkipWhiteSpace(text.substr(0, end), 0));
}

// Decimal exponent of the leading significant digit of `digits` (integer part then fraction,
// "." already removed, `integerDigits` of them before the point) plus `exponent`: positive means
// the magnitude is at least 1.
long long Magnitude(std::string_view digits, std::size_t integerDigits, long long exponent) {
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return std::numeric_limits<long long>::min();
  return static_cast<long long>(integerDigits) - static_cast<long long>(first) + exponent;
}

}  // namespace

bool IsWhiteSpace(char16_t c) {
  if (c <= 0x00FF) return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x00A0;
  return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

std::vector<std::u16string> SplitText(std::u16string_view text, std::u16string_view separator) {
  text = Trim(text);
  std::vector<std::u16string> pieces;
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::u16string_view::npos;
       at = text.find(separator, from)) {
    pieces.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  pieces.emplace_back(text.substr(from));
  return pieces;
}

std::int32_t ReadInteger(std::u16string_view text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  std::size_t at = SkipWhiteSpace(text, 0);
  bool negative = false;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
  // Accumulate the magnitude, saturating just past the range so long inputs cannot overflow.
  std::int64_t magnitude = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    if (magnitude <= kMax) magnitude = magnitude * 10 + (text[at] - u'0');
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  if (value > kMax) return static_cast<std::int32_t>(kMax);
  if (value < kMin) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(value);
}

double ReadReal(std::u16string_view text) {
  // Find the longest prefix of the form [sign] digits [. digits] [e [sign] digits] by hand, then
  // convert its ASCII copy with from_chars, which is correctly rounded and ignores the locale.
  std::size_t at = SkipWhiteSpace(text, 0);
  bool negative = false;
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
  const std::size_t integerStart = at;
  at = SkipDigits(text, at);
  const std::size_t integerDigits = at - integerStart;
  std::size_t fractionDigits = 0;
  std::size_t fractionStart = at;
  if (at < text.size() && text[at] == u'.') {
    fractionStart = at + 1;
    fractionDigits = SkipDigits(text, fractionStart) - fractionStart;
  }
  if (integerDigits + fractionDigits == 0) return 0.0;
  at = fractionDigits > 0 ? fractionStart + fractionDigits : integerStart + integerDigits;

  std::string number;
  number.reserve(text.size() - integerStart + 1);
  std::string digits;  // integer and fraction digits without the point, for the range check
  for (std::size_t i = integerStart; i < integerStart + integerDigits; ++i) number.push_back(char(text[i]));
  if (fractionDigits > 0) {
    number.push_back('.');
    for (std::size_t i = fractionStart; i < fractionStart + fractionDigits; ++i) number.push_back(char(text[i]));
  }
  digits.reserve(integerDigits + fractionDigits);
  for (char c : number) {
    if (c != '.') digits.push_back(c);
  }

  long long exponent = 0;
  if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
    std::size_t e = at + 1;
    bool exponentNegative = false;
    if (e < text.size() && (text[e] == u'+' || text[e] == u'-')) exponentNegative = text[e++] == u'-';
    const std::size_t exponentEnd = SkipDigits(text, e);
    if (exponentEnd > e) {
      number.push_back('e');
      if (exponentNegative) number.push_back('-');
      for (std::size_t i = e; i < exponentEnd; ++i) {
        number.push_back(char(text[i]));
        if (exponent < 100000) exponent = exponent * 10 + (text[i] - u'0');
      }
      if (exponentNegative) exponent = -exponent;
    }
  }

  double value = 0.0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::general);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Beyond double: overflow reads as infinity and underflow as zero, as the C library does.
    value = Magnitude(digits, integerDigits, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

std::u16string DecimalText(std::int64_t value) {
  std::u16string text;
  for (const char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
  return text;
}

bool HasNamePrefix(std::u16string_view name) { return name.substr(0, NamePrefix.size()) == NamePrefix; }

}  // namespace params
