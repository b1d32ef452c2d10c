// Successful runs of the tool, compared with the same run made in-process through the tool's
// library: the output file is the document's dump, the preview has one picture per page that
// docmodel laid out, and a shown segment list passed back gives the same document.

#include <gtest/gtest.h>

#include <regex>

#include "ToolRunner.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/SegmentPlan.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/Utf.h"

namespace tools::testing {
namespace {

struct InProcess {
  std::string dump;
  int pages = 0;
};

InProcess FormatInProcess(const std::string& path, docmodel::HostProfile host) {
  const auto paragraphs = LoadDocument(path);
  const auto parameters = ReadRunParameters({}, {}, {});
  const auto formatted =
      FormatDocument(paragraphs, PlanSegments(paragraphs, std::nullopt, parameters.otherinfo).seginfo, parameters, host);
  return {formatted.wordProcessor->Dump(formatted.document),
          formatted.wordProcessor->View(formatted.document).PageCount()};
}

TEST(Run, OutputAndPreviewMatchDocmodel) {
  const struct {
    const char* host;
    docmodel::HostProfile profile;
  } hosts[] = {{"word", docmodel::HostProfile::Word}, {"wps", docmodel::HostProfile::Wps}};
  for (const auto& h : hosts) {
    ScratchFolder scratch;
    const std::string input = Example("civil-judgment.txt");
    const ToolResult result = scratch.Run({input, "--host", h.host, "-o", "out.txt", "--preview", "preview"});
    ASSERT_EQ(result.status, 0) << result.err;
    const InProcess expected = FormatInProcess(input, h.profile);
    ASSERT_GT(expected.pages, 1) << "the sample is meant to fill several pages";

    EXPECT_EQ(ReadFile(scratch / "out.txt"), expected.dump) << h.host;
    std::vector<std::string> pictures;
    for (const auto& name : scratch.Files("preview"))
      if (std::regex_match(name, std::regex(R"(page-\d{3}\.svg)"))) pictures.push_back(name);
    EXPECT_EQ(static_cast<int>(pictures.size()), expected.pages) << h.host;
    const std::string index = ReadFile(scratch / "preview/index.html");
    for (const auto& name : pictures) EXPECT_NE(index.find("src=\"" + name + "\""), std::string::npos) << name;
    EXPECT_NE(result.err.find("wrote the preview of " + std::to_string(expected.pages) + " pages: preview/index.html"),
              std::string::npos)
        << result.err;
  }
}

// The closing line's page count, laid out beside the writing of a Word file or taken from the
// layout a dump or the preview made, is the count docmodel lays out.
TEST(Run, ClosingLineCountsThePagesDocmodelLaysOut) {
  const std::string input = Example("civil-judgment.txt");
  const InProcess expected = FormatInProcess(input, docmodel::HostProfile::Word);
  const std::string line = " paragraphs on " + std::to_string(expected.pages) + " pages\n";
  for (const std::vector<std::string>& outputs :
       {std::vector<std::string>{"-o", "out.docx"}, {"-o", "out.docx", "--dump"}, {"-o", "out.docx", "--preview", "preview"},
        {"-o", "out.txt"}}) {
    ScratchFolder scratch;
    std::vector<std::string> arguments{input};
    arguments.insert(arguments.end(), outputs.begin(), outputs.end());
    const ToolResult result = scratch.Run(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.err.ends_with(line)) << outputs[1] << ": " << result.err;
  }
}

TEST(Run, PreviewRemovesPagesOfAnEarlierLongerPreview) {
  ScratchFolder scratch;
  std::filesystem::create_directory(scratch.Path() / "preview");
  scratch.Write("preview/page-999.svg", "<svg/>");
  scratch.Write("preview/notes.txt", "mine");
  ASSERT_EQ(scratch.Run({Example("ruling.txt"), "--preview", "preview"}).status, 0);
  const auto files = scratch.Files("preview");
  EXPECT_EQ(std::count(files.begin(), files.end(), "page-999.svg"), 0);
  EXPECT_EQ(std::count(files.begin(), files.end(), "notes.txt"), 1);
  EXPECT_EQ(ReadFile(scratch / "preview/notes.txt"), "mine");
  EXPECT_EQ(scratch.Files(), std::vector<std::string>{"preview"}) << "the folder is written beside and renamed";
}

TEST(Run, PreviewKeepsSpaces) {
  ScratchFolder scratch;
  scratch.Write("doc.txt", "民事判决书\ntwo  spaces  apart\n");
  ASSERT_EQ(scratch.Run({"doc.txt", "--preview", "preview"}).status, 0);
  const std::string page = ReadFile(scratch / "preview/page-001.svg");
  const auto text = page.find(">two  spaces  apart</text>");
  ASSERT_NE(text, std::string::npos) << page;
  const std::string element = page.substr(page.rfind("<text", text), text - page.rfind("<text", text));
  EXPECT_NE(element.find(" xml:space=\"preserve\""), std::string::npos) << element;
}

TEST(Run, PreviewEscapesMarkup) {
  ScratchFolder scratch;
  scratch.Write("doc.txt", "民事判决书\n本院认为，甲<乙>&丙\"丁'。\n");
  ASSERT_EQ(scratch.Run({"doc.txt", "--preview", "preview"}).status, 0);
  const std::string page = ReadFile(scratch / "preview/page-001.svg");
  EXPECT_NE(page.find("甲&lt;乙&gt;&amp;丙&quot;丁&apos;。"), std::string::npos) << page;
}

// Notepad's encodings of one text: UTF-8 with a byte order mark, and "Unicode" (UTF-16 with its
// byte order mark, either byte order) format as the plain UTF-8 file does.
TEST(Run, TextInEveryByteOrderMarkedEncodingFormatsAlike) {
  ScratchFolder scratch;
  const std::string text = ReadFile(Example("ruling.txt"));
  const auto utf16 = [&text](bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : unicode::FromUtf8(text)) {
      const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
      bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
  };
  scratch.Write("plain.txt", text);
  ASSERT_EQ(scratch.Run({"plain.txt", "-o", "plain-out.txt"}).status, 0);
  const struct {
    const char* name;
    std::string bytes;
  } encodings[] = {{"utf8-bom.txt", "\xEF\xBB\xBF" + text}, {"utf16le.txt", utf16(true)}, {"utf16be.txt", utf16(false)}};
  for (const auto& encoding : encodings) {
    SCOPED_TRACE(encoding.name);
    scratch.Write(encoding.name, encoding.bytes);
    ASSERT_EQ(scratch.Run({encoding.name, "-o", "encoded-out.txt"}).status, 0);
    EXPECT_EQ(ReadFile(scratch / "encoded-out.txt"), ReadFile(scratch / "plain-out.txt"));
  }
}

// "-o -" is the dump on standard output, the same as the file; the stream is written into.
TEST(Run, DashIsStandardOutput) {
  ScratchFolder scratch;
  ASSERT_EQ(scratch.Run({Example("ruling.txt"), "-o", "dump.txt"}).status, 0);
  const ToolResult streamed = scratch.Run({Example("ruling.txt"), "-o", "-"});
  ASSERT_EQ(streamed.status, 0) << streamed.err;
  EXPECT_EQ(streamed.out, ReadFile(scratch / "dump.txt"));
}

TEST(Run, ShownSegmentListPassedBackGivesTheSameDocument) {
  ScratchFolder scratch;
  const std::string input = Example("appellate-judgment.txt");
  const ToolResult shown = scratch.Run({input, "--show-segments"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.err, "") << "nothing is formatted without an output";
  EXPECT_NE(shown.out.find("CaseNum      1"), std::string::npos) << shown.out;
  const auto marker = shown.out.find("\nseginfo:\n");
  ASSERT_NE(marker, std::string::npos);
  scratch.Write("shown.seginfo", shown.out.substr(marker + 10));

  ASSERT_EQ(scratch.Run({input, "-o", "automatic.txt"}).status, 0);
  ASSERT_EQ(scratch.Run({input, "--seginfo", "shown.seginfo", "-o", "given.txt"}).status, 0);
  EXPECT_EQ(ReadFile(scratch / "given.txt"), ReadFile(scratch / "automatic.txt"));
}

// --why: one table line a paragraph goes on with the kind's score and the features that decided it;
// the seginfo string stays what --show-segments prints.
TEST(Run, WhyGivesEachParagraphsScoreAndReasons) {
  ScratchFolder scratch;
  const std::string input = Example("ruling.txt");
  const ToolResult plain = scratch.Run({input, "--show-segments"});
  const ToolResult why = scratch.RunWithLang("zh_CN.UTF-8", {input, "--why"});
  ASSERT_EQ(why.status, 0) << why.err;
  const auto table = why.out.substr(0, why.out.find("\nseginfo:\n"));
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'),
            std::count(plain.out.begin(), plain.out.begin() + plain.out.find("\nseginfo:\n"), '\n'));
  EXPECT_NE(table.find("+10  当事人信息：诉讼地位开头 +11，每行 -1\n"), std::string::npos) << table;
  EXPECT_EQ(why.out.substr(why.out.find("\nseginfo:\n")), plain.out.substr(plain.out.find("\nseginfo:\n")));
  const ToolResult english = scratch.Run({input, "--why"});
  EXPECT_NE(english.out.find("+10  Parties: opens with a party's role +11, every line -1\n"), std::string::npos) << english.out;
}

TEST(Run, PrintedBuiltInParametersReadBackAsTheDefaults) {
  ScratchFolder scratch;
  for (const char* kind : {"styleinfo", "pageinfo", "otherinfo"}) {
    const ToolResult printed = scratch.Run({"params", kind});
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(std::count(printed.out.begin(), printed.out.end(), '\n'), 1) << kind << ": one string, one line";
    scratch.Write(std::string("start.") + kind, printed.out);
  }
  const std::string input = Example("civil-judgment.txt");
  ASSERT_EQ(scratch.Run({input, "-o", "defaults.txt"}).status, 0);
  ASSERT_EQ(scratch.Run({input, "--styleinfo", "start.styleinfo", "--pageinfo", "start.pageinfo", "--otherinfo",
                         "start.otherinfo", "-o", "files.txt"})
                .status,
            0);
  EXPECT_EQ(ReadFile(scratch / "files.txt"), ReadFile(scratch / "defaults.txt"));

  for (const auto& wrong : std::vector<std::vector<std::string>>{{"params"}, {"params", "seginfo"}, {"params", "a", "b"}}) {
    const ToolResult refused = scratch.Run(wrong);
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.err.starts_with("quorin-format: params takes")) << refused.err;
  }
}

}  // namespace
}  // namespace tools::testing

namespace tools::testing {
namespace {

// A run whose deadline has passed stops through the control's own failure path: its calls are
// refused, the run fails naming the time limit, and nothing is formatted.
TEST(Run, ARunPastItsDeadlineStops) {
  const auto paragraphs = LoadDocument(Example("civil-judgment.txt"));
  const auto parameters = ReadRunParameters({}, {}, {});
  docmodel::DocumentContent content;
  for (const auto& text : paragraphs) content.paragraphs.push_back({.text = text});
  try {
    FormatDocument(std::move(content), PlanSegments(paragraphs, std::nullopt, parameters.otherinfo).seginfo, parameters,
                   docmodel::HostProfile::Word, std::chrono::steady_clock::now());
    ADD_FAILURE() << "a run past its deadline was formatted";
  } catch (const RunFailed& error) {
    EXPECT_NE(std::string(error.what()).find("the run passed its time limit"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace tools::testing
