#include "params/TextConventions.h"

#include <algorithm>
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

// The extent of the longest number prefix: [sign] digits [. [digits]] or [sign] . digits, then
// [e [sign] digits].
struct NumberText {
  bool negative = false;
  std::u16string_view mantissa;  // digits with the optional point and fraction, no sign
  std::u16string_view exponent;  // after "e", with its sign; empty when there is none
  std::size_t integerDigits = 0;
};

NumberText ScanNumber(std::u16string_view text) {
  NumberText number;
  std::size_t at = SkipWhiteSpace(text, 0);
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) number.negative = text[at++] == u'-';
  const std::size_t start = at;
  at = SkipDigits(text, at);
  number.integerDigits = at - start;
  if (at < text.size() && text[at] == u'.') {
    // "5." is a number, "." alone is not.
    const std::size_t fractionEnd = SkipDigits(text, at + 1);
    if (number.integerDigits > 0 || fractionEnd > at + 1) at = fractionEnd;
  }
  number.mantissa = text.substr(start, at - start);
  if (number.mantissa.empty() || at >= text.size() || (text[at] != u'e' && text[at] != u'E')) return number;
  std::size_t digits = at + 1;
  if (digits < text.size() && (text[digits] == u'+' || text[digits] == u'-')) ++digits;
  const std::size_t end = SkipDigits(text, digits);
  if (end > digits) number.exponent = text.substr(at + 1, end - at - 1);
  return number;
}

// Positive when the number is at least 1 in magnitude, judged from the position of its first
// significant digit and the exponent; decides overflow from underflow when double cannot hold it.
bool AtLeastOne(const NumberText& number) {
  std::size_t first = 0;
  while (first < number.mantissa.size() && (number.mantissa[first] == u'0' || number.mantissa[first] == u'.')) ++first;
  long long magnitude = static_cast<long long>(number.integerDigits) -
                        static_cast<long long>(first > number.integerDigits ? first - 1 : first);
  const bool exponentNegative = !number.exponent.empty() && number.exponent[0] == u'-';
  long long exponent = 0;
  for (char16_t c : number.exponent) {
    if (IsDigit(c) && exponent < 1000000) exponent = exponent * 10 + (c - u'0');
  }
  return magnitude + (exponentNegative ? -exponent : exponent) > 0;
}

}  // namespace

bool IsWhiteSpace(char16_t c) {
  if (c <= 0x00FF) return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x00A0;
  return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

void SplitTextViews(std::u16string_view text, std::u16string_view separator, std::vector<std::u16string_view>& pieces) {
  text = Trim(text);
  pieces.clear();
  if (separator.empty()) {
    pieces.push_back(text);
    return;
  }
  // Every separator of the parameter strings is one character: std::find, unrolled, looks for it
  // faster than a search for a string.
  const auto next = [&](std::size_t from) {
    if (separator.size() > 1) return text.find(separator, from);
    const auto at = std::find(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), separator.front());
    return at == text.end() ? std::u16string_view::npos : static_cast<std::size_t>(at - text.begin());
  };
  std::size_t from = 0;
  for (std::size_t at = next(0); at != std::u16string_view::npos; at = next(from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  pieces.push_back(text.substr(from));
}

std::vector<std::u16string_view> SplitTextViews(std::u16string_view text, std::u16string_view separator) {
  std::vector<std::u16string_view> pieces;
  SplitTextViews(text, separator, pieces);
  return pieces;
}

std::vector<std::u16string> SplitText(std::u16string_view text, std::u16string_view separator) {
  const std::vector<std::u16string_view> views = SplitTextViews(text, separator);
  return {views.begin(), views.end()};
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
  // The prefix is found by hand and its ASCII copy converted by from_chars, which rounds
  // correctly and never consults the locale.
  const NumberText number = ScanNumber(text);
  if (number.mantissa.empty()) return 0.0;
  std::string ascii;
  ascii.reserve(number.mantissa.size() + number.exponent.size() + 1);
  for (char16_t c : number.mantissa) ascii.push_back(static_cast<char>(c));
  if (!number.exponent.empty()) {
    ascii.push_back('e');
    for (char16_t c : number.exponent) ascii.push_back(static_cast<char>(c));
  }
  double value = 0.0;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond double: overflow reads as infinity and underflow as zero, as the C library does.
    value = AtLeastOne(number) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return number.negative ? -value : value;
}

std::u16string DecimalText(std::int64_t value) {
  std::u16string text;
  for (const char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
  return text;
}

bool HasNamePrefix(std::u16string_view name) { return name.substr(0, NamePrefix.size()) == NamePrefix; }

}  // namespace params
