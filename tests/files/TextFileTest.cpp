// The one text reader: what a clerk's editors save reads as the same UTF-8, and anything else is
// refused with the place where it goes wrong.

#include "files/TextFile.h"

#include <gtest/gtest.h>

#include "files/FileError.h"

namespace {

TEST(TextOfBytes, ReadsUtf8AndByteOrderMarkedUtf16) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-8", "判决\n书"},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF判决\n书"},
      {"UTF-16 little-endian", std::string("\xFF\xFE\x24\x52\xB3\x51\n\0\x66\x4E", 10)},
      {"UTF-16 big-endian", std::string("\xFE\xFF\x52\x24\x51\xB3\0\n\x4E\x66", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(files::TextOfBytes(c.bytes, "a.txt"), "判决\n书");
  }
}

TEST(TextOfBytes, RefusesTextThatIsNeitherNamingTheLineAndByte) {
  // GBK's "判决" on the second line.
  try {
    files::TextOfBytes("民事\n\xC5\xD0\xBE\xF6", "judgment.txt");
    FAIL() << "GBK read as UTF-8";
  } catch (const files::FileError& error) {
    EXPECT_STREQ(error.what(), "judgment.txt is not UTF-8 text (line 2, byte 0xC5); save it as UTF-8");
  }
}

TEST(ReadFileBytes, AMissingFileIsNamedAndMarked) {
  try {
    files::ReadFileBytes("/nonexistent/folder/a.txt");
    FAIL() << "read a missing file";
  } catch (const files::FileError& error) {
    EXPECT_STREQ(error.what(), "cannot read /nonexistent/folder/a.txt: no such file");
    EXPECT_TRUE(error.Missing());
  }
}

}  // namespace
