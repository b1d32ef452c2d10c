// A Word file of several sections: each is laid out with its own page setup; the run changes the
// first one only, and the others go back as the file held them.

#include <gtest/gtest.h>

#include "WordFiles.h"
#include "docmodel/docx/KeptXml.h"

namespace {

using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

std::string Paragraph(const char* text, const std::string& sectPr = "") {
  return "<w:p>" + (sectPr.empty() ? std::string() : "<w:pPr>" + sectPr + "</w:pPr>") + "<w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

const std::string kPortrait = "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1800\" w:bottom=\"1440\" "
                              "w:left=\"1800\" w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/></w:sectPr>";
// The attachment: turned A4, its own footer, narrower margins.
const std::string kLandscape = "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId2\"/><w:type w:val=\"nextPage\"/>"
                               "<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" "
                               "w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/><w:cols w:space=\"425\"/></w:sectPr>";
// The service record starts on an even page.
const std::string kLast = "<w:sectPr><w:type w:val=\"evenPage\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1800\" "
                          "w:bottom=\"1440\" w:left=\"1800\" w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/></w:sectPr>";

// The attachment's own footer: five lines, more than its bottom margin holds.
const std::string kFooter = "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" + Paragraph("承办人") +
                            Paragraph("书记员") + Paragraph("核对") + Paragraph("校对") + Paragraph("印制") + "</w:ftr>";

std::string Table() {
  std::string rows;
  for (int r = 0; r < 3; ++r) rows += "<w:tr><w:tc>" + Paragraph("名称") + "</w:tc><w:tc>" + Paragraph("价值") + "</w:tc></w:tr>";
  return "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"7000\"/><w:gridCol w:w=\"7000\"/></w:tblGrid>" +
         rows + "</w:tbl>";
}

Parts ThreeSections() {
  return docxtest::Package(Paragraph("本院认为，判决如下。", kPortrait) + Paragraph("附件：财产清单") + Table() + Paragraph("以上共三项。", kLandscape) +
                               Paragraph("送达回证") + kLast,
                           "", {{"word/footer1.xml", kFooter}});
}

// Each section's properties in the main part, in order (the body's last).
std::vector<std::string> SectionsOf(const std::string& part) {
  const pugi::xml_document document = docmodel::docx::ParsePart("word/document.xml", part, "w:document");
  const pugi::xml_node body = document.document_element().child("w:body");
  std::vector<std::string> sections;
  for (pugi::xml_node p = body.child("w:p"); p; p = p.next_sibling("w:p"))
    if (pugi::xml_node sectPr = p.child("w:pPr").child("w:sectPr")) sections.push_back(docmodel::docx::XmlOf(sectPr));
  sections.push_back(docmodel::docx::XmlOf(body.child("w:sectPr")));
  return sections;
}

std::vector<std::pair<float, float>> PageSizes(const docmodel::DocumentView& view) {
  std::vector<std::pair<float, float>> sizes;
  for (const auto& page : view.Pages()) sizes.push_back({page.width, page.height});
  return sizes;
}

// Word's single line of 10.5-point 宋体, the Normal style's font: 332/256 em.
constexpr double kNormalLine = 10.5 * 332 / 256;

TEST(WordFileSections, EachIsLaidOutWithItsOwnPageSetup) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "sections.docx", ThreeSections()));
  docmodel::WordProcessor word;
  const auto document = docmodel::OpenContent(word, file.content);
  const auto view = word.View(document);
  // Portrait, the turned attachment, a blank page 3 so that the last section starts on page 4.
  const std::pair<float, float> portrait{595.3f, 841.9f}, landscape{841.9f, 595.3f};
  EXPECT_EQ(PageSizes(view), (std::vector<std::pair<float, float>>{portrait, landscape, portrait, portrait}));
  const auto pages = view.Pages();
  EXPECT_TRUE(pages[2].lines.empty());
  EXPECT_NEAR(pages[1].lines.front().left, 56.7, 0.01);  // the attachment's own left margin
  EXPECT_EQ(view.Paragraph(view.ParagraphCount()).page, 4);
  // The attachment's own footer pushes its body up; the last section, which names no footer of
  // its own, shows the attachment's, as Word links them.
  EXPECT_NEAR(pages[1].footerHeight, 5 * kNormalLine, 0.01);  // five lines of the 10.5-point Normal style
  EXPECT_NEAR(pages[1].bodyBottom, 595.3 - 28.35 - 5 * kNormalLine, 0.01);
  EXPECT_NEAR(pages[3].footerHeight, 5 * kNormalLine, 0.01);
  EXPECT_LT(pages[0].footerHeight, kNormalLine);
  // The dump names the breaks and the later sections' setups.
  const std::string dump = word.Dump(document);
  EXPECT_NE(dump.find("   ends section 2\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("section 2: start=nextPage TopMargin=56.7 BottomMargin=56.7 LeftMargin=56.7 RightMargin=56.7 Gutter=0 PageWidth=841.9 PageHeight=595.3"), std::string::npos) << dump;
  EXPECT_NE(dump.find("section 3: start=evenPage TopMargin=72"), std::string::npos) << dump;
}

TEST(WordFileSections, TheRunChangesTheFirstAndKeepsTheOthers) {
  ScratchFolder folder;
  const Parts parts = ThreeSections();
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "sections.docx", parts));
  const auto formatted = docxtest::FormatSample(file);
  docmodel::docx::WriteWordFile(folder / "formatted.docx", docmodel::ContentOf(*formatted.wordProcessor, formatted.document), &file);
  const auto saved = docmodel::docx::ReadPackage(folder / "formatted.docx");
  const auto before = SectionsOf(parts.at("word/document.xml")), after = SectionsOf(saved.at("word/document.xml"));
  ASSERT_EQ(after.size(), 3u);
  EXPECT_NE(after[0], before[0]);  // the run's page setup
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(saved.at("word/footer1.xml"), parts.at("word/footer1.xml"));
  // Read back, the attachment is still turned.
  const auto reread = docmodel::docx::ReadWordFile(folder / "formatted.docx");
  docmodel::WordProcessor word;
  const auto view = word.View(docmodel::OpenContent(word, reread.content));
  int turned = 0;
  for (const auto& page : view.Pages()) turned += page.width > page.height;
  EXPECT_GE(turned, 1);
}

// python-docx, like Word when a break is inserted on an empty line, puts the first section's break
// in an empty paragraph, here directly before the attachment's table. The run removes blank
// paragraphs; this one reads as its section break ("\f") and stays, so the attachment keeps its
// landscape page.
TEST(WordFileSections, ABreakInAnEmptyParagraphSurvivesTheRun) {
  ScratchFolder folder;
  const std::string empty = "<w:p><w:pPr>" + kPortrait + "</w:pPr></w:p>";
  const std::string turned = "<w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" "
                             "w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>";
  const Parts parts = docxtest::Package(Paragraph("民事判决书") + Paragraph("本院认为，原告的诉讼请求成立。") + empty + Table() + turned);
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "sections.docx", parts));
  docmodel::WordProcessor word;
  const auto before = PageSizes(word.View(docmodel::OpenContent(word, file.content)));
  const std::pair<float, float> portrait{595.3f, 841.9f}, landscape{841.9f, 595.3f};
  ASSERT_EQ(before, (std::vector<std::pair<float, float>>{portrait, landscape}));

  const auto formatted = docxtest::FormatSample(file);
  docmodel::docx::WriteWordFile(folder / "formatted.docx", docmodel::ContentOf(*formatted.wordProcessor, formatted.document), &file);
  const auto saved = docmodel::docx::ReadPackage(folder / "formatted.docx");
  const auto sections = SectionsOf(saved.at("word/document.xml"));
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[1], SectionsOf(parts.at("word/document.xml"))[1]);
  const auto reread = docmodel::docx::ReadWordFile(folder / "formatted.docx");
  docmodel::WordProcessor again;
  const auto after = PageSizes(again.View(docmodel::OpenContent(again, reread.content)));
  ASSERT_EQ(after.size(), before.size());  // the first page is the run's A4
  EXPECT_EQ(after[1], landscape);
}

}  // namespace

// Columns are read as the file gives them: equal ones by their number and space, unequal ones
// each with its own width and the space after it.
TEST(WordFileSections, TextColumnsAreReadEqualOrUnequal) {
  ScratchFolder folder;
  const std::string unequal = "<w:sectPr><w:type w:val=\"continuous\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:cols w:num=\"2\" w:equalWidth=\"0\">"
                              "<w:col w:w=\"2000\" w:space=\"400\"/><w:col w:w=\"6000\"/></w:cols></w:sectPr>";
  const std::string equal = "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1800\" w:bottom=\"1440\" "
                            "w:left=\"1800\" w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/><w:cols w:num=\"3\" w:space=\"720\"/></w:sectPr>";
  const auto file = docmodel::docx::ReadWordFile(
      docxtest::Save(folder, "columns.docx", docxtest::Package(Paragraph("说明", unequal) + Paragraph("甲乙") + equal)));
  EXPECT_EQ(file.content.pageSetup.columns, (docmodel::TextColumns{.count = 2, .spacing = 36, .widths = {100, 300}, .spaces = {20, 0}}));
  ASSERT_TRUE(file.content.lastSection);
  EXPECT_EQ(file.content.lastSection->page.columns, (docmodel::TextColumns{.count = 3, .spacing = 36, .widths = {}, .spaces = {}}));
}
