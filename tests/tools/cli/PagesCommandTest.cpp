// `quorin-format pages`: where docmodel's pages of a document as read start, in the form Word's
// own page starts are printed in (page, paragraph, offset, first characters).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "ToolRunner.h"
#include "docmodel/objects/WordProcessor.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/DocumentPages.h"
#include "unicode/Utf.h"

namespace tools::testing {
namespace {

std::vector<std::vector<std::string>> Fields(const std::string& out) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) {
    std::vector<std::string>& fields = lines.emplace_back();
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) fields.push_back(line.substr(from, tab - from));
    fields.push_back(line.substr(from));  // the text, empty for a page that starts on an empty paragraph
  }
  return lines;
}

TEST(PagesCommand, EachPageStartsAtItsParagraphAndOffset) {
  const std::string input = Example("civil-judgment.txt");
  const std::vector<std::u16string> paragraphs = LoadDocument(input);
  const ScratchFolder scratch;
  const ToolResult result = scratch.Run({"pages", input});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const auto lines = Fields(result.out);
  ASSERT_GT(lines.size(), 1u) << "the sample fills several pages even unformatted";
  int previous = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].size(), 4u) << result.out;
    EXPECT_EQ(std::stoi(lines[i][0]), static_cast<int>(i) + 1);
    const int paragraph = std::stoi(lines[i][1]);
    const auto offset = static_cast<std::size_t>(std::stoi(lines[i][2]));
    EXPECT_GE(paragraph, previous) << "pages follow the text";
    previous = paragraph;
    ASSERT_LE(paragraph, static_cast<int>(paragraphs.size()));
    EXPECT_EQ(lines[i][3], unicode::ToUtf8(paragraphs[static_cast<std::size_t>(paragraph) - 1].substr(offset, 20))) << "page " << i + 1;
  }
  EXPECT_EQ(lines[0][1], "1");
  EXPECT_EQ(lines[0][2], "0");

  const ToolResult json = scratch.Run({"pages", "--json", input});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json parsed = nlohmann::json::parse(json.out);
  EXPECT_EQ(parsed["file"], input);
  ASSERT_EQ(parsed["pages"].size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const nlohmann::json& page = parsed["pages"][i];
    EXPECT_EQ(std::to_string(page["page"].get<int>()) + '\t' + std::to_string(page["para"].get<int>()) + '\t' +
                  std::to_string(page["off"].get<int>()) + '\t' + page["text"].get<std::string>(),
              lines[i][0] + '\t' + lines[i][1] + '\t' + lines[i][2] + '\t' + lines[i][3]);
  }
}

// The mark that ends a table row is a paragraph of docmodel's, as of Word's Paragraphs, but not
// one of the numbering Word's page starts are read in.
TEST(PagesCommand, RowEndsAreNotCountedAndAPageStartingOnOneStartsAtTheNextParagraph) {
  std::vector<std::u16string> paragraphs;
  for (int i = 1; i <= 120; ++i) paragraphs.push_back(u"第" + unicode::FromUtf8(std::to_string(i)) + u"段");
  docmodel::WordProcessor word;
  const automation::AutomationObject document = word.OpenDocument(paragraphs);
  const docmodel::DocumentView view = word.View(document);
  const std::vector<PageStart> plain = PageStartsOf(view);
  ASSERT_GT(plain.size(), 1u);
  const int second = plain[1].paragraph;  // the second page's first paragraph
  std::vector<bool> rowEnds(paragraphs.size(), false);
  rowEnds[2] = true;                                          // paragraph 3
  rowEnds[static_cast<std::size_t>(second) - 1] = true;       // the second page's first
  const std::vector<PageStart> counted = PageStartsOf(view, rowEnds);
  ASSERT_EQ(counted.size(), plain.size());
  EXPECT_EQ(counted[0].paragraph, 1);
  EXPECT_EQ(counted[1].paragraph, second - 1);  // paragraph second + 1, less the two row ends
  EXPECT_EQ(counted[1].offset, 0);
  EXPECT_EQ(counted[1].text, paragraphs[static_cast<std::size_t>(second)]);
  for (std::size_t page = 2; page < counted.size(); ++page) EXPECT_EQ(counted[page].paragraph, plain[page].paragraph - 2) << page;
}

// Breaks and objects are shown as Word's page starts show them, so their first characters compare.
TEST(PagesCommand, LineShowsTabsObjectsAndBreaksAsWordsPagesDo) {
  EXPECT_EQ(PageLine({.page = 3, .paragraph = 12, .offset = 4, .text = u"甲\t乙\u0001丙\v丁\f戊"}),
            "3\t12\t4\t甲\\t乙[obj]丙\\v丁\\f戊");
  EXPECT_EQ(PageLine({.page = 2, .paragraph = 7, .offset = 0, .text = u""}), "2\t7\t0\t");
}

TEST(PagesCommand, BadInputIsRefusedWithExitTwo) {
  const ScratchFolder scratch;
  const std::string doc = scratch.Write("doc.txt", "民事判决书\n");
  const std::string notWord = scratch.Write("doc.txt.docx", "民事判决书\n");
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;  // after "quorin-format: "
  } cases[] = {
      {"no file", {"pages"}, "pages takes a FILE: quorin-format pages judgment.docx [--json]"},
      {"two files", {"pages", doc, doc}, "pages takes one FILE"},
      {"unknown option", {"pages", doc, "--xml"}, "pages: unknown option --xml (pages FILE [--json])"},
      {"missing file", {"pages", scratch / "absent.docx"}, "cannot read " + scratch / "absent.docx" + ": no such file"},
      {"no Word file", {"pages", notWord}, notWord + ": not a Word document (.docx)"},
  };
  for (const auto& c : cases) {
    const ToolResult result = scratch.Run(c.arguments);
    EXPECT_EQ(result.status, 2) << c.name << ": " << result.err;
    EXPECT_TRUE(result.err.starts_with("quorin-format: " + c.message)) << c.name << ": " << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.name << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.name;
  }
}

}  // namespace
}  // namespace tools::testing
