#include "unicode/Utf.h"
#include "unicode/Utf8Check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace unicode {
namespace {

// Each case is placed after every count of ASCII bytes from 0 to 8, so that it falls at every
// offset of an eight-byte run and right after one, and is followed by ASCII long enough to be
// read eight bytes at a time.
struct EdgeCase {
  const char* name;
  std::string bytes;
  std::optional<std::size_t> malformed_at;  // within `bytes`
  std::u16string converted;
};

const EdgeCase kEdgeCases[] = {
    {"ASCII only", "plain", std::nullopt, u"plain"},
    {"two bytes", "\xC3\xA9", std::nullopt, u"\u00E9"},
    {"three bytes", "\xE5\x88\xA4\xE5\x86\xB3", std::nullopt, u"判决"},
    {"four bytes", "\xF0\x9F\x98\x80", std::nullopt, u"\U0001F600"},
    {"lowest three bytes", "\xE0\xA0\x80", std::nullopt, u"\u0800"},
    {"last before the surrogates", "\xED\x9F\xBF", std::nullopt, u"\uD7FF"},
    {"first after the surrogates", "\xEE\x80\x80", std::nullopt, u"\uE000"},
    {"highest character", "\xF4\x8F\xBF\xBF", std::nullopt, u"\U0010FFFF"},
    {"overlong two bytes", "\xC1\xBF", 0, u"\uFFFD\uFFFD"},
    {"overlong three bytes", "\xE0\x9F\xBF", 0, u"\uFFFD\uFFFD\uFFFD"},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"high surrogate", "\xED\xA0\x80", 0, u"\uFFFD\uFFFD\uFFFD"},
    {"low surrogate", "\xED\xBF\xBF", 0, u"\uFFFD\uFFFD\uFFFD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 0, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"no such lead byte", "\xF8\x88\x80\x80\x80", 0, u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"lone continuation after CJK", "\xE5\x88\xA4\x80", 3, u"判\uFFFD"},
    {"three bytes cut short by ASCII", "\xE5\x88" "a", 0, u"\uFFFD\uFFFDa"},
    {"four bytes cut short by CJK", "\xF0\x9F\xE5\x88\xA4", 0, u"\uFFFD\uFFFD判"},
};

TEST(Utf8, EdgeCasesAtEveryOffsetOfAnEightByteRun) {
  const std::string tail = "tail of ASCII text";
  for (const auto& c : kEdgeCases) {
    for (std::size_t before = 0; before <= 8; ++before) {
      const std::string head(before, 'x');
      const std::string bytes = head + c.bytes + tail;
      const auto expected_at = c.malformed_at ? std::optional(before + *c.malformed_at) : std::nullopt;
      EXPECT_EQ(FirstMalformedUtf8(bytes), expected_at) << c.name << " after " << before;
      EXPECT_EQ(FromUtf8(bytes), std::u16string(before, u'x') + c.converted + u"tail of ASCII text")
          << c.name << " after " << before;
    }
  }
}

TEST(Utf8, CutShortByTheEndAtEveryOffset) {
  for (const std::string cut : {"\xC3", "\xE5\x88", "\xF0\x9F\x98"}) {
    for (std::size_t before = 0; before <= 8; ++before) {
      const std::string bytes = std::string(before, 'x') + cut;
      EXPECT_EQ(FirstMalformedUtf8(bytes), before) << cut.size() << " bytes after " << before;
      EXPECT_EQ(FromUtf8(bytes), std::u16string(before, u'x') + std::u16string(cut.size(), u'\uFFFD'));
    }
  }
}

TEST(Utf8, ConvertsBackToTheSameBytesAndReplacesUnpairedSurrogates) {
  const std::string text = "a\xC3\xA9\xE5\x88\xA4\xF0\x9F\x98\x80 mixed with a run of ASCII longer than eight";
  for (std::size_t before = 0; before <= 8; ++before) {
    const std::string bytes = std::string(before, 'x') + text;
    EXPECT_EQ(ToUtf8(FromUtf8(bytes)), bytes) << before;
  }
  const struct {
    const char* name;
    std::u16string text;
    std::string expected;
  } unpaired[] = {
      {"high at the end", u"abcd\xD83D", "abcd\xEF\xBF\xBD"},
      {"low alone", u"\xDE00" u"xyzw", "\xEF\xBF\xBDxyzw"},
      {"high before ASCII", u"\xD83D" u"abcdefgh", "\xEF\xBF\xBD" "abcdefgh"},
      {"two highs then a low", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
  };
  for (const auto& c : unpaired) EXPECT_EQ(ToUtf8(c.text), c.expected) << c.name;
}

TEST(Utf8, LongTextCrossesTheWritersBuffer) {
  std::string bytes;
  std::u16string expected;
  for (int k = 0; k < 300; ++k) {
    bytes += "ab\xE5\x88\xA4\xF0\x9F\x98\x80" "cdefghijk";
    expected += u"ab判\U0001F600cdefghijk";
  }
  EXPECT_EQ(FromUtf8(bytes), expected);
  EXPECT_EQ(ToUtf8(expected), bytes);
}

}  // namespace
}  // namespace unicode
