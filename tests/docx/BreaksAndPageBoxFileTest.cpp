// A Word file's manual breaks and a page without header or footer, laid out as Word lays them
// out: read, opened and its pages asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WordFiles.h"

namespace {

using tools::testing::ScratchFolder;

// A4 with 1 cm margins all round, the header and footer at Word's default distances; no header
// or footer references.
const std::string kNarrowPage = "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"567\" w:right=\"567\" w:bottom=\"567\" "
                                "w:left=\"567\" w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/></w:sectPr>";

std::vector<docmodel::PageSnapshot> PagesOf(const std::string& body) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "breaks.docx", docxtest::Package(body + kNarrowPage)));
  docmodel::WordProcessor word;
  return word.View(docmodel::OpenContent(word, file.content)).Pages();
}

TEST(WordFileBreaks, LayOutAsWordLaysThemOut) {
  const struct {
    const char* name;
    const char* breakXml;
    std::vector<std::vector<std::u16string>> pages;  // each page's line texts
  } cases[] = {
      {"page break", "<w:br w:type=\"page\"/>", {{u"第一页\f"}, {u"第二页"}}},
      {"text-wrapping break", "<w:br/>", {{u"第一页\v", u"第二页"}}},
      {"carriage return", "<w:cr/>", {{u"第一页\v", u"第二页"}}},
      {"column break, one column", "<w:br w:type=\"column\"/>", {{u"第一页\u000E"}, {u"第二页"}}},
  };
  for (const auto& c : cases) {
    const auto pages = PagesOf(std::string("<w:p><w:r><w:t>第一页</w:t></w:r><w:r>") + c.breakXml + "<w:t>第二页</w:t></w:r></w:p>");
    std::vector<std::vector<std::u16string>> texts;
    for (const auto& page : pages) {
      texts.emplace_back();
      for (const auto& line : page.lines) texts.back().push_back(line.text);
    }
    EXPECT_EQ(texts, c.pages) << c.name;
  }
}

// Written back, each break is the element it was read from (a carriage return becomes the
// text-wrapping break it means).
TEST(WordFileBreaks, SurviveARoundTrip) {
  ScratchFolder folder;
  const std::string body = "<w:p><w:r><w:t>甲</w:t><w:br w:type=\"page\"/><w:t>乙</w:t><w:br/><w:t>丙</w:t><w:cr/>"
                           "<w:t>丁</w:t><w:br w:type=\"column\"/><w:t>戊</w:t></w:r></w:p>";
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "breaks.docx", docxtest::Package(body + kNarrowPage)));
  docmodel::docx::WriteWordFile(folder / "again.docx", file.content, &file);
  const auto again = docmodel::docx::ReadWordFile(folder / "again.docx");
  ASSERT_EQ(again.content.paragraphs.size(), 1u);
  EXPECT_EQ(again.content.paragraphs[0].text, u"甲\f乙\v丙\v丁\u000E戊");
}

TEST(WordFileBreaks, WithoutHeaderOrFooterTheBodyFillsTheMargins) {
  const auto pages = PagesOf("<w:p><w:r><w:t>正文</w:t></w:r></w:p>");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NEAR(pages[0].bodyTop, 28.35, 0.01);
  EXPECT_NEAR(pages[0].bodyBottom, 841.9 - 28.35, 0.01);
}

}  // namespace
