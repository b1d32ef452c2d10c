// The preview's numbers against std::to_chars: the integer shortcut must give the same text for
// every value, ties and values next to them included.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "tools/quorin-format/SvgNumber.h"

namespace tools::testing {
namespace {

std::string Reference(double value) {
  char text[320];
  char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  return {text, end};
}

std::string Svg(double value) {
  std::string out;
  AppendSvgNumber(out, value);
  return out;
}

TEST(SvgNumber, WrittenAsToCharsRoundsThem) {
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {0, "0"},         {12, "12"},          {12.5, "12.5"},      {12.25, "12.25"},     {595.35, "595.35"},
      {0.125, "0.12"},  {0.375, "0.38"},     {2.675, "2.67"},     {1.005, "1"},         {0.004999, "0"},
      {-0.001, "-0"},   {-3.5, "-3.5"},      {87.899999, "87.9"}, {1e7 + 0.125, "10000000.12"},
      {123456789.995, "123456790"},          {1e20, "100000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(Svg(c.value), c.text) << c.value;
}

TEST(SvgNumber, AgreesWithToCharsAcrossPageValues) {
  // Values as lines produce them: sums of character advances, and points on a 1/8 grid (exact
  // ties) with their neighbours one step away.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> points(0, 2000);
  for (int i = 0; i < 200000; ++i) {
    const double value = points(random);
    ASSERT_EQ(Svg(value), Reference(value)) << value;
  }
  for (int eighths = 0; eighths < 16000; ++eighths) {
    const double tie = eighths / 8.0;
    for (double value : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e9), tie + 0.005, tie - 0.005})
      ASSERT_EQ(Svg(value), Reference(value)) << value;
  }
}

}  // namespace
}  // namespace tools::testing
