#include "tools/quorin-format/SvgNumber.h"

#include <charconv>
#include <cmath>

namespace tools {
namespace {

void AppendExactly(std::string& out, double value) {
  char text[320];  // the longest double, 309 digits before the point
  char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  out.append(text, end);
}

}  // namespace

// A page holds thousands of numbers, so the common case is done in integers: a positive value
// whose hundredths lie clearly off a tie rounds the same whether the product's own rounding
// error is there or not (below 1e9 that error is under 1e-7). Anything else takes to_chars.
void AppendSvgNumber(std::string& out, double value) {
  const double hundredths = value * 100;
  const double rounded = std::nearbyint(hundredths);
  if (!(hundredths > 0 && hundredths < 1e9) || std::abs(std::abs(hundredths - rounded) - 0.5) < 1e-6)
    return AppendExactly(out, value);
  const auto whole = static_cast<long long>(rounded);
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, whole / 100).ptr;
  if (const int cents = static_cast<int>(whole % 100)) {
    *end++ = '.';
    *end++ = static_cast<char>('0' + cents / 10);
    if (cents % 10) *end++ = static_cast<char>('0' + cents % 10);
  }
  out.append(text, end);
}

}  // namespace tools
