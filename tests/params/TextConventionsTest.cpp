#include "params/TextConventions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <ostream>
#include <vector>

#include "unicode/Utf.h"

namespace params {
namespace {

using Pieces = std::vector<std::u16string>;

struct SplitCase {
  std::u16string_view text;
  std::u16string_view separator;
  Pieces pieces;
};

class SplitTextTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextTest, CutsTrimmedTextAtEverySeparator) {
  EXPECT_EQ(SplitText(GetParam().text, GetParam().separator), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTextTest,
    testing::Values(SplitCase{u"A▲B▲", RecordSeparator, {u"A", u"B", u""}},
                    SplitCase{u"▲A", RecordSeparator, {u"", u"A"}},
                    SplitCase{u"A▲▲B", RecordSeparator, {u"A", u"", u"B"}},
                    SplitCase{u"", RecordSeparator, {u""}},
                    SplitCase{u"   ", RecordSeparator, {u""}},
                    // Trailing blank and ideographic space go; inner blanks next to "|" stay.
                    SplitCase{u"A▲B \u3000", RecordSeparator, {u"A", u"B"}},
                    SplitCase{u" a | b ", ValueSeparator, {u"a ", u" b"}},
                    SplitCase{u"\u00A0\t\r\nx\u2007\u202F\u205F\u1680", ValueSeparator, {u"x"}},
                    // Characters outside the space class are kept: zero-width space, U+0085.
                    SplitCase{u"\u200Bx\u0085", ValueSeparator, {u"\u200Bx\u0085"}},
                    SplitCase{u"a;b|c", ListSeparator, {u"a", u"b|c"}},
                    // A multi-character separator is matched whole.
                    SplitCase{u"a__b_c", u"__", {u"a", u"b_c"}}));

struct IntegerCase {
  std::u16string_view text;
  std::int32_t value;
};

// Cases print as their text and value, so that listed test names stay the same from run to run.
void PrintTo(const IntegerCase& c, std::ostream* out) { *out << '"' << unicode::ToUtf8(c.text) << "\" -> " << c.value; }

class ReadIntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadIntegerTest, ReadsLeadingDecimalAndClamps) { EXPECT_EQ(ReadInteger(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIntegerTest,
    testing::Values(IntegerCase{u"", 0}, IntegerCase{u"true", 0}, IntegerCase{u"-", 0},
                    IntegerCase{u" 7", 7}, IntegerCase{u"\u3000+12x", 12}, IntegerCase{u"1.0", 1},
                    IntegerCase{u"2.5", 2}, IntegerCase{u"-16777216", -16777216},
                    IntegerCase{u"2147483647", 2147483647}, IntegerCase{u"2147483648", 2147483647},
                    IntegerCase{u"9999999999", 2147483647}, IntegerCase{u"-2147483648", -2147483647 - 1},
                    IntegerCase{u"-2147483649", -2147483647 - 1},
                    IntegerCase{u"000000000000000000000000042", 42},
                    IntegerCase{u"99999999999999999999999999999", 2147483647}, IntegerCase{u"- 5", 0}));

struct RealCase {
  std::u16string_view text;
  double value;
};

void PrintTo(const RealCase& c, std::ostream* out) { *out << '"' << unicode::ToUtf8(c.text) << "\" -> " << c.value; }

class ReadRealTest : public testing::TestWithParam<RealCase> {};

TEST_P(ReadRealTest, ReadsLongestNumberPrefix) { EXPECT_EQ(ReadReal(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRealTest,
    testing::Values(RealCase{u"841.995021629334", 841.995021629334}, RealCase{u"1,5", 1.0},
                    RealCase{u"", 0.0}, RealCase{u"abc", 0.0}, RealCase{u".", 0.0}, RealCase{u"-.5", -0.5},
                    RealCase{u"+3.", 3.0}, RealCase{u"1.e2", 100.0}, RealCase{u".e5", 0.0}, RealCase{u" \u3000 70.9pt", 70.9}, RealCase{u"1e3", 1000.0},
                    RealCase{u"2.5E-1", 0.25}, RealCase{u"4e", 4.0}, RealCase{u"4e+", 4.0},
                    RealCase{u"1.2.3", 1.2}, RealCase{u"1e999", std::numeric_limits<double>::infinity()},
                    RealCase{u"-1e999", -std::numeric_limits<double>::infinity()}, RealCase{u"1e-999", 0.0},
                    RealCase{u"0e999999999999", 0.0}, RealCase{u"inf", 0.0}, RealCase{u"nan", 0.0}));

// A comma-decimal process locale must not change how "1.5" reads.
TEST(ReadRealLocaleTest, IgnoresProcessLocale) {
  const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"};
  const char* chosen = nullptr;
  for (const char* name : names) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) GTEST_SKIP() << "no German locale installed";
  try {
    std::locale::global(std::locale(chosen));
  } catch (const std::runtime_error&) {
  }
  const double value = ReadReal(u"1.5");
  const double comma = ReadReal(u"1,5");
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
  EXPECT_EQ(value, 1.5);
  EXPECT_EQ(comma, 1.0);
}

TEST(HasNamePrefixTest, ComparesFirstSixCharactersExactly) {
  EXPECT_TRUE(HasNamePrefix(u"quorin"));
  EXPECT_TRUE(HasNamePrefix(u"quorin1004_Other_1_t"));
  EXPECT_FALSE(HasNamePrefix(u"Quorin1004"));
  EXPECT_FALSE(HasNamePrefix(u"quori"));
  EXPECT_FALSE(HasNamePrefix(u" quorin"));
}

}  // namespace
}  // namespace params
