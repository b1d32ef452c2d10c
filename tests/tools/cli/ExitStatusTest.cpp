// What the tool answers to bad input and to a failed run: the exit status, one line on standard
// error that names the problem, and no output file.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <regex>

#include "ToolRunner.h"
#include "params/BuiltinParameters.h"
#include "unicode/Utf.h"

namespace tools::testing {
namespace {

struct FailureCase {
  const char* name;
  std::vector<std::string> arguments;  // "@name" stands for the scratch file of that name
  int status;
  std::string message;  // expected on standard error, after "quorin-format: "
};

class ExitStatus : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch.Write("doc.txt", "民事判决书\n本院认为，原告的请求成立。\n审判员　赵某\n");
    scratch.Write("doc.txt.docx", "民事判决书\n");
    scratch.Write("blank.txt", "\n \n\u3000\n");
    scratch.Write("short.seginfo", "0▼民事判决书▼WritName▼民事判决书▼1▼\n");
    scratch.Write("five-fields.seginfo", "0▼民事判决书▼WritName▼民事判决书▼1");
    scratch.Write("bad.styleinfo", "Judge▼仿宋|16▼0▼0▼");
    // The rule points at a paragraph the list removes: Bookmarks.Item fails inside the run.
    scratch.Write("two.txt", "甲\n乙\n");
    scratch.Write("two.seginfo", "0▼甲▼Other▼甲▼1▼▲1▼乙▼Other▼▼0▼");
    scratch.Write("last-other.otherinfo", "Other|Last▲▲");
    scratch.Write("misspelled.seginfo", "0▼民事判决书▼WritName▼民事判决书▼1▼▲1▼本院认为，原告的请求成立。▼Foo▼本院认为，原告的请求成立。▼1▼▲"
                                        "2▼审判员　赵某▼judge▼审判员　赵某▼1▼");
    // 民事判决书 saved as GB18030.
    scratch.Write("gb18030.txt", "ok\n\xC3\xF1\xCA\xC2\xC5\xD0\xBE\xF6\xCA\xE9\n");
    scratch.Write("latin1.txt", "ok\ncaf\xE9\n");  // neither UTF-8 nor GB18030
    scratch.Write("garbage.doc", "not a doc");  // nine bytes of text under the name of a Word 97 file
    scratch.Write("scan.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    scratch.Write("picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    // Larger than any text docmodel opens, and sparse: reading it would take its size in memory.
    std::filesystem::resize_file(scratch.Write("huge.txt", std::string(8192, 'x')), 90'000'000);
    std::filesystem::create_directory(scratch / "folder.docx");
    std::string lines;
    for (int i = 0; i <= 100'000; ++i) lines += "甲\n";
    scratch.Write("long.txt", lines);
    ASSERT_EQ(::mkfifo((scratch / "pipe.txt").c_str(), 0600), 0);  // nobody writes it: a read would block
  }

  std::vector<std::string> Resolved(const std::vector<std::string>& arguments) const {
    std::vector<std::string> resolved;
    for (const auto& argument : arguments) resolved.push_back(argument.starts_with("@") ? scratch / argument.substr(1) : argument);
    return resolved;
  }

  ScratchFolder scratch;
};

TEST_F(ExitStatus, BadInputAndFailedRuns) {
  const FailureCase cases[] = {
      {"missing input", {"@absent.txt", "-o", "@out.txt"}, 2, "cannot read " + scratch / "absent.txt" + ": no such file"},
      {"folder input and an output file", {".", "-o", "@out.txt"}, 2,
       "-o " + scratch / "out.txt" + ": a batch writes into a folder; name it with a trailing /"},
      {"input is a named pipe", {"@pipe.txt", "-o", "@out.txt"}, 2, "cannot read " + scratch / "pipe.txt" + ": it is a FIFO (named pipe)"},
      {"input is a device", {"/dev/zero", "-o", "@out.txt"}, 2, "cannot read /dev/zero: it is a character device"},
      {"parameter file is a device", {"@doc.txt", "--styleinfo", "/dev/zero", "-o", "@out.txt"}, 2,
       "cannot read /dev/zero: it is a character device"},
      {"parameter file is a folder", {"@doc.txt", "--styleinfo", "@folder.docx", "-o", "@out.txt"}, 2,
       "cannot read " + scratch / "folder.docx" + ": it is a directory"},
      {"no input", {"-o", "@out.txt"}, 2, "no INPUT document given (see --help)"},
      {"unknown option", {"@doc.txt", "--colour"}, 2, "unknown option --colour (see --help)"},
      {"mistyped option", {"@doc.txt", "--ouput=x.txt"}, 2, "unknown option --ouput: did you mean --output? (see --help)"},
      {"option without value", {"@doc.txt", "-o"}, 2, "-o needs a value (see --help)"},
      {"unknown host", {"@doc.txt", "--host=openoffice", "-o", "@out.txt"}, 2, "--host takes word or wps, not \"openoffice\""},
      {"Word input that is no Word file", {"@doc.txt.docx", "-o", "@out.txt"}, 2,
       scratch / "doc.txt.docx" + ": not a Word document (.docx): the file is not a zip package"},
      {"empty document", {"@blank.txt", "-o", "@out.txt"}, 2, "the document holds no text"},
      {"more paragraphs than any document", {"@long.txt", "-o", "@out.txt"}, 2,
       scratch / "long.txt" + ": more than 100000 paragraphs; docmodel opens at most 100000"},
      {"text too large, refused before it is read", {"@huge.txt", "-o", "@out.txt"}, 2,
       "cannot read " + scratch / "huge.txt" + ": 90000000 bytes, more than the 80200004 bytes of text docmodel opens"},
      {"text under the name of a Word 97 file", {"@garbage.doc", "-o", "@out.txt"}, 2,
       "cannot read " + scratch / "garbage.doc" + ": it is named as a Word 97-2003/WPS (.doc, .wps) file, but its bytes are not one"},
      {"PDF input", {"@scan.pdf", "-o", "@out.txt"}, 2, "cannot read " + scratch / "scan.pdf" + ": a PDF is output only"},
      {"a picture", {"@picture", "-o", "@out.txt"}, 2,
       "cannot read " + scratch / "picture" + ": it is not text, a Word file, .doc, .wps, .rtf or .odt"},
      {"output in a format the tool does not write", {"@doc.txt", "-o", "@out.png"}, 2,
       "cannot write " + scratch / "out.png" + ": the tool does not write .png files; it writes .docx, .doc, .rtf, .odt, .pdf, .txt"},
      {"HTML output", {"@doc.txt", "-o", "@out.html"}, 2, "cannot write " + scratch / "out.html" + ": the tool does not write .html files"},
      {"mistyped --to", {"@doc.txt", "--to", "dcox", "-o", "@out.txt"}, 2,
       "--to takes one of docx, doc, rtf, odt, pdf, txt, not \"dcox\": did you mean docx?"},
      {"--to without an output", {"@doc.txt", "--to", "docx"}, 2, "--to names the format -o writes; give -o OUTPUT too"},
      {"unknown encoding", {"@doc.txt", "--encoding", "big5", "-o", "@out.txt"}, 2,
       "--encoding takes utf-8, utf-16 or gb18030, not \"big5\""},
      {"input not UTF-8", {"@latin1.txt", "-o", "@out.txt"}, 2,
       scratch / "latin1.txt" + " is not UTF-8 text (line 2, byte 0xE9); save it as UTF-8"},
      {"parameter file not UTF-8", {"@doc.txt", "--styleinfo", "@gb18030.txt", "-o", "@out.txt"}, 2,
       scratch / "gb18030.txt" + " is not UTF-8 text (line 2, byte 0xC3)"},
      {"output in a file as folder", {"@doc.txt", "-o", "@doc.txt/out.txt"}, 2,
       "cannot write " + scratch / "doc.txt/out.txt" + ": " + scratch / "doc.txt" + " is not a folder"},
      {"output in a missing folder, which is not made", {"@doc.txt", "-o", "@missing/out.txt"}, 2,
       "cannot write " + scratch / "missing/out.txt" + ": the folder " + scratch / "missing" + " does not exist"},
      {"Word output in a file as folder", {"@doc.txt", "-o", "@doc.txt/out.docx"}, 2,
       "cannot write " + scratch / "doc.txt/out.docx" + ": " + scratch / "doc.txt" + " is not a folder"},
      {"Word output in a missing folder", {"@doc.txt", "-o", "@missing/out.docx"}, 2,
       "cannot write " + scratch / "missing/out.docx" + ": the folder " + scratch / "missing" + " does not exist"},
      {"output with a preview that fails: neither is written", {"@doc.txt", "-o", "@out.txt", "--preview", "@doc.txt"}, 2,
       "cannot write the preview to " + scratch / "doc.txt"},
      {"output is the input", {"@doc.txt", "-o", "./doc.txt"}, 2,
       "OUTPUT ./doc.txt is the INPUT document; the dump would replace it, choose another name"},
      {"preview folder that is a file", {"@doc.txt", "--preview", "@doc.txt"}, 2,
       "cannot write the preview to " + scratch / "doc.txt"},
      {"missing parameter file", {"@doc.txt", "--pageinfo", "@absent.pageinfo", "-o", "@out.txt"}, 2,
       "cannot read " + scratch / "absent.pageinfo" + ": no such file"},
      {"segment list shorter than the document", {"@doc.txt", "--seginfo", "@short.seginfo", "-o", "@out.txt"}, 2,
       "seginfo: the segment list has 1 record for 3 paragraphs; it needs one record per paragraph"},
      {"malformed segment list", {"@doc.txt", "--seginfo", "@five-fields.seginfo", "-o", "@out.txt"}, 2,
       "seginfo: record 0"},
      {"malformed style list", {"@doc.txt", "--styleinfo", "@bad.styleinfo", "-o", "@out.txt"}, 2,
       "styleinfo: record 0"},
      {"kinds without a style, strict", {"@doc.txt", "--seginfo", "@misspelled.seginfo", "--strict", "-o", "@out.txt"}, 2,
       "--strict: seginfo record 1: kind \"Foo\" has no style in the style parameters; its paragraph stays unstyled; "
       "seginfo record 2: kind \"judge\" has no style in the style parameters; its paragraph stays unstyled (did you mean "
       "\"Judge\"?)\n"},
      {"failed formatting run", {"@two.txt", "--seginfo", "@two.seginfo", "--otherinfo", "@last-other.otherinfo", "-o", "@out.txt"},
       1, "the formatting run failed: "},
  };
  for (const auto& c : cases) {
    const ToolResult result = scratch.Run(Resolved(c.arguments));
    EXPECT_EQ(result.status, c.status) << c.name << ": " << result.err;
    EXPECT_TRUE(result.err.starts_with("quorin-format: " + c.message)) << c.name << ": " << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.name << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_FALSE(std::filesystem::exists(scratch / "out.txt")) << c.name;
    EXPECT_FALSE(std::filesystem::exists(scratch / "out.docx")) << c.name;
    EXPECT_FALSE(std::filesystem::exists(scratch / "out.png") || std::filesystem::exists(scratch / "out.html")) << c.name;
  }
  EXPECT_FALSE(std::filesystem::exists(scratch / "missing"));
  // Nothing half-written is left beside the output either.
  for (const auto& name : scratch.Files()) EXPECT_EQ(name.find(".part"), std::string::npos) << name;
}

// The tool speaks Chinese when the environment names Chinese, whether or not that locale is
// installed, and English otherwise.
TEST_F(ExitStatus, SaysItsFailuresInTheLanguageOfTheEnvironment) {
  const struct {
    const char* lang;
    const char* said;
  } cases[] = {{"zh_CN.UTF-8", "quorin-format：没有选项 --ouput，是否要用 --output？（见 --help）\n"},
               {"zh_SG.not-installed", "quorin-format：没有选项 --ouput，是否要用 --output？（见 --help）\n"},
               {"de_DE.UTF-8", "quorin-format: unknown option --ouput: did you mean --output? (see --help)\n"}};
  for (const auto& c : cases) {
    const ToolResult result = scratch.RunWithLang(c.lang, Resolved({"@doc.txt", "--ouput", "x.txt"}));
    EXPECT_EQ(result.status, 2) << c.lang;
    EXPECT_EQ(result.err, c.said) << c.lang;
  }
}

TEST_F(ExitStatus, KindsWithoutAStyleAreNamedAndLeftUnstyled) {
  const ToolResult result = scratch.Run(Resolved({"@doc.txt", "--seginfo", "@misspelled.seginfo", "--dump"}));
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.err.starts_with("quorin-format: warning: seginfo record 1: kind \"Foo\" has no style in the style "
                                     "parameters; its paragraph stays unstyled\nquorin-format: warning: seginfo record 2: "
                                     "kind \"judge\""))
      << result.err;
  EXPECT_NE(result.out.find("[quorinWritName1] \"民事判决书\""), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("[正文] \"本院认为，原告的请求成立。\""), std::string::npos) << result.out;

  // The built list names only kinds of the built-in style list; a style list without some of them
  // leaves those unstyled.
  EXPECT_EQ(scratch.Run(Resolved({"@doc.txt", "--dump"})).err.find("warning"), std::string::npos);
  const std::u16string& builtIn = params::DefaultStyleList();
  const std::u16string titleOnly = u"WritName" + builtIn.substr(builtIn.find(u'▼'), builtIn.find(u'▲') - builtIn.find(u'▼'));
  scratch.Write("title-only.styleinfo", unicode::ToUtf8(titleOnly));
  const ToolResult partial = scratch.Run(Resolved({"@doc.txt", "--styleinfo", "@title-only.styleinfo", "--dump"}));
  EXPECT_EQ(partial.status, 0) << partial.err;
  EXPECT_NE(partial.err.find("warning: seginfo record 1: kind \"WritContent\""), std::string::npos) << partial.err;
  EXPECT_NE(partial.err.find("warning: seginfo record 2: kind \"Judge\""), std::string::npos) << partial.err;
}

TEST_F(ExitStatus, FailedRunKeepsAnEarlierOutput) {
  scratch.Write("out.txt", "earlier result\n");
  const ToolResult result =
      scratch.Run(Resolved({"@two.txt", "--seginfo", "@two.seginfo", "--otherinfo", "@last-other.otherinfo", "-o", "@out.txt"}));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(ReadFile(scratch / "out.txt"), "earlier result\n");
}

// While it lives, no file of this process or of the tool it starts grows past `bytes`: writing
// beyond fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : ignoredBefore_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, ignoredBefore_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*ignoredBefore_)(int);
  rlimit before_{};
};

TEST_F(ExitStatus, PageThatCannotBeWrittenKeepsTheEarlierPreview) {
  ASSERT_EQ(scratch.Run({Example("ruling.txt"), "--preview", "preview"}).status, 0);
  const std::vector<std::string> earlier = scratch.Files("preview");
  const std::string earlierPage = ReadFile(scratch / "preview/page-001.svg");
  ToolResult result;
  {
    const FileSizeLimit limit(6000);  // a full page's picture is larger
    result = scratch.Run({Example("civil-judgment.txt"), "--preview", "preview"});
  }
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(std::regex_match(result.err, std::regex("quorin-format: cannot write the preview to preview: cannot write "
                                                      "page-\\d+\\.svg: File too large\n")))
      << result.err;
  EXPECT_EQ(scratch.Files("preview"), earlier);
  EXPECT_EQ(ReadFile(scratch / "preview/page-001.svg"), earlierPage);
  for (const auto& name : scratch.Files()) EXPECT_FALSE(name.starts_with("preview.")) << name << ": the staging folder goes";
}

TEST_F(ExitStatus, HelpAndVersion) {
  const ToolResult help = scratch.Run({"--help"});
  EXPECT_EQ(help.status, 0);
  // Every option is explained and used in an example line of its own.
  for (const char* option : {"-o", "--seginfo", "--styleinfo", "--pageinfo", "--otherinfo", "--host",
                             "--show-segments", "--why", "--dump", "--preview", "--strict", "--jobs", "--report", "--version",
                             "--help"}) {
    EXPECT_TRUE(std::regex_search(help.out, std::regex(std::string("\\n  (-[a-z], )?") + option + "[ ,]"))) << option;
    EXPECT_TRUE(std::regex_search(help.out, std::regex(std::string("\\n +quorin-format [^\\n]*") + option + "( |\\n)")))
        << option;
  }

  const ToolResult version = scratch.Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("quorin-format 1.0.4.0"), std::string::npos) << version.out;
  EXPECT_NE(version.out.find("control version 1.0.0.1, class {5c3e7a10-6b2d-4f81-9e4a-2d7c0b8f3a61}"), std::string::npos)
      << version.out;
  EXPECT_NE(version.out.find("GetVersion: 1.0.2.3\n"), std::string::npos) << version.out;
  EXPECT_NE(version.out.find("default placement rules (without --otherinfo): Attach|First▲WritContent|Last;"),
            std::string::npos)
      << version.out;
  EXPECT_EQ(version.err, "") << "the sample run of GetVersion found its document";
}

}  // namespace
}  // namespace tools::testing
