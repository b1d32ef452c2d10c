// What the tool is given is known by its bytes, the name only a hint: a Word file without an
// extension or under another document's name is read as the Word file it is (with a note, and
// without LibreOffice); standard input ("-", or /dev/stdin as a pipe) is read like a file; text
// in GB18030 is read as such with its first line shown; what goes to standard output is the
// format --to names, and a Word file is not written to a terminal.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ToolRunner.h"
#include "WordSamples.h"
#include "unicode/Utf.h"

namespace tools::testing {
namespace {

// No LibreOffice while it lives: a run that needed it would fail.
class WithoutOffice {
 public:
  WithoutOffice() { ::setenv("QUORIN_SOFFICE", "/nonexistent/soffice", 1); }
  ~WithoutOffice() { ::unsetenv("QUORIN_SOFFICE"); }
};

TEST(InputRecognition, AWordFileIsReadAsOneWhateverItsName) {
  ScratchFolder scratch;
  const WordSamples files(scratch);
  ASSERT_EQ(scratch.Run({"ruling.docx", "-o", "expected.txt"}).status, 0);
  const WithoutOffice noOffice;
  const struct {
    const char* name;
    std::string note;  // after the path
  } cases[] = {
      {"download", ""},
      {"old.doc", " is named as a Word 97-2003/WPS (.doc, .wps) file but is a Word (.docx) file; read as what it is"},
      {"judgment.txt", " is named as a .txt file but is a Word (.docx) file; read as what it is"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scratch.Write(c.name, files.word);
    const ToolResult result = scratch.Run({c.name, "-o", "out.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadFile(scratch / "out.txt"), ReadFile(scratch / "expected.txt"));
    EXPECT_EQ(result.err.find("quorin-format: " + std::string(c.name) + c.note + "\n") != std::string::npos, !c.note.empty())
        << result.err;
  }
  scratch.Write("macros.docx", files.macros);  // the macros go with the file's bytes, not its name
  for (const char* name : {"macros.docm", "macros.docx"}) {
    const ToolResult refused = scratch.Run({name, "-o", "out.docx"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "quorin-format: cannot read " + std::string(name) +
                               ": a Word file with macros (.docm) is not a judgment file; save it as .docx\n");
  }
}

TEST(InputRecognition, StandardInputIsReadAsAFileIs) {
  ScratchFolder scratch;
  const WordSamples files(scratch);
  ASSERT_EQ(scratch.Run({Example("ruling.txt"), "-o", "expected.txt"}).status, 0);
  const std::string expected = ReadFile(scratch / "expected.txt");
  const struct {
    const char* what;
    std::string input;
    const char* name;
  } cases[] = {{"text as -", ReadFile(Example("ruling.txt")), "-"},
               {"text as /dev/stdin, a pipe", ReadFile(Example("ruling.txt")), "/dev/stdin"},
               {"a Word file as -", files.word, "-"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolResult result = scratch.RunPiped(c.input, {c.name, "-o", "-"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected);
  }
  const ToolResult refused = scratch.RunPiped("%PDF-1.4\n", {"-", "-o", "out.txt"});
  EXPECT_EQ(refused.err, "quorin-format: cannot read standard input: a PDF is output only; give the .docx (or .doc, .rtf, "
                         ".odt) it was made from\n");
}

TEST(InputRecognition, StandardOutputTakesTheFormatToNames) {
  ScratchFolder scratch;
  const ToolResult word = scratch.Run({Example("ruling.txt"), "-o", "-", "--to", "docx"});
  ASSERT_EQ(word.status, 0) << word.err;
  EXPECT_TRUE(word.out.starts_with("PK\x03\x04")) << word.out.substr(0, 40);
  const ToolResult named = scratch.Run({Example("ruling.txt"), "-o", "judgment.bin", "--to", "docx"});
  ASSERT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(ReadFile(scratch / "judgment.bin"), word.out);
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "script (bsdutils) gives the terminal";
  // On a terminal: the dump is shown, a Word file refused.
  const std::string terminal = scratch / "terminal.txt";
  const auto onTerminal = [&](const std::string& to) {
    const std::string command = "script -qec \"" + scratch.Command({Example("ruling.txt"), "-o", "-", "--to", to}) +
                                "\" /dev/null > '" + terminal + "' 2>&1";
    return std::system(command.c_str());
  };
  ASSERT_NE(onTerminal("docx"), 0);
  EXPECT_NE(ReadFile(terminal).find("a .docx file is not written to a terminal"), std::string::npos) << ReadFile(terminal);
  EXPECT_EQ(ReadFile(terminal).find("PK"), std::string::npos);
  ASSERT_EQ(onTerminal("txt"), 0) << ReadFile(terminal);
}

// GB18030 (GBK) as Notepad on Chinese Windows saves it: the bytes made by iconv, and the same
// bytes written out in the test.
TEST(InputRecognition, Gb18030TextIsReadWithItsFirstLineShown) {
  ScratchFolder scratch;
  ASSERT_EQ(std::system(("iconv -f UTF-8 -t GB18030 '" + Example("ruling.txt") + "' > '" + scratch / "ansi.txt" + "'").c_str()), 0);
  ASSERT_EQ(scratch.Run({Example("ruling.txt"), "-o", "expected.txt"}).status, 0);
  const ToolResult read = scratch.Run({"ansi.txt", "-o", "out.txt"});
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_EQ(ReadFile(scratch / "out.txt"), ReadFile(scratch / "expected.txt"));
  const std::string firstLine = ReadFile(Example("ruling.txt")).substr(0, ReadFile(Example("ruling.txt")).find('\n'));
  EXPECT_NE(read.err.find("quorin-format: ansi.txt is not UTF-8 text; read as GB18030, its first line is \"" + firstLine + "\""),
            std::string::npos)
      << read.err;

  const ToolResult told = scratch.Run({"ansi.txt", "--encoding", "gb18030", "-o", "told.txt"});
  ASSERT_EQ(told.status, 0) << told.err;
  EXPECT_EQ(told.err.find("GB18030"), std::string::npos) << "no note for the encoding given";
  EXPECT_EQ(ReadFile(scratch / "told.txt"), ReadFile(scratch / "expected.txt"));
  const ToolResult forced = scratch.Run({"ansi.txt", "--encoding", "utf-8", "-o", "forced.txt"});
  EXPECT_EQ(forced.status, 2);
  EXPECT_NE(forced.err.find("ansi.txt is not UTF-8 text (line 1"), std::string::npos) << forced.err;

  // 民事判决书 / 本院认为 in GBK, and a Chinese desk's note in Chinese.
  scratch.Write("gbk.txt", "\xC3\xF1\xCA\xC2\xC5\xD0\xBE\xF6\xCA\xE9\r\n\xB1\xBE\xD4\xBA\xC8\xCF\xCE\xAA\r\n");
  const ToolResult chinese = scratch.RunWithLang("zh_CN.UTF-8", {"gbk.txt", "--dump"});
  ASSERT_EQ(chinese.status, 0) << chinese.err;
  EXPECT_NE(chinese.out.find("\"本院认为\""), std::string::npos) << chinese.out;
  EXPECT_NE(chinese.err.find("gbk.txt 不是 UTF-8 文本，已按 GB18030 读取；第一行为“民事判决书”"), std::string::npos) << chinese.err;
}

// UTF-16 saved without its byte order mark holds NUL bytes: no text by its bytes, but text when
// the encoding is named.
TEST(InputRecognition, NamedEncodingReadsUtf16WithoutItsMark) {
  ScratchFolder scratch;
  std::string bytes;
  for (const char16_t unit : unicode::FromUtf8(ReadFile(Example("ruling.txt"))))
    bytes += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  scratch.Write("unmarked.txt", bytes);
  ASSERT_EQ(scratch.Run({Example("ruling.txt"), "-o", "expected.txt"}).status, 0);
  EXPECT_EQ(scratch.Run({"unmarked.txt", "-o", "out.txt"}).status, 2);
  const ToolResult told = scratch.Run({"unmarked.txt", "--encoding", "utf-16", "-o", "out.txt"});
  ASSERT_EQ(told.status, 0) << told.err;
  EXPECT_EQ(ReadFile(scratch / "out.txt"), ReadFile(scratch / "expected.txt"));
}

}  // namespace
}  // namespace tools::testing
