#include "unicode/Utf8Check.h"

#include <gtest/gtest.h>

#include <string>

namespace unicode {
namespace {

TEST(FirstMalformedUtf8, FindsTheFirstByteOutsideAWellFormedSequence) {
  const struct {
    const char* name;
    std::string bytes;
    std::optional<std::size_t> expected;
  } cases[] = {
      {"ASCII, CJK and a character outside the BMP", "a\xE5\x88\xA4\xF0\x9F\x98\x80z", std::nullopt},
      {"GB18030 text", "ok\n\xC3\xF1\xCA\xC2", 3},
      {"sequence cut short by the end", "\xE5\x88", 0},
      {"sequence cut short by ASCII", "x\xE5" "a", 1},
      {"lone continuation byte", "\x80", 0},
      {"overlong two bytes", "\xC0\x80", 0},
      {"overlong three bytes", "\xE0\x80\x80", 0},
      {"surrogate", "ab\xED\xA0\x80", 2},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
      {"no such lead byte", "\xF5\x80\x80\x80", 0},
      {"highest character", "\xF4\x8F\xBF\xBF", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstMalformedUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
}  // namespace unicode
