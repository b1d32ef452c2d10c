// A judgment as courts write it: a property table in its attachment and the court's seal floating
// over the date. The tool formats it; the table and the seal come out where they stood, and the
// segment list counts the table's paragraphs as Word does.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>

#include "WordFiles.h"
#include "docmodel/docx/KeptXml.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "unicode/Utf.h"

namespace {

using tools::testing::ScratchFolder;

constexpr char kDate[] = "二〇二四年六月十八日";
constexpr char kSeal[] =
    "<w:r><w:drawing><wp:anchor behindDoc=\"0\" allowOverlap=\"1\" relativeHeight=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
    "<wp:positionH relativeFrom=\"column\"><wp:posOffset>3600000</wp:posOffset></wp:positionH>"
    "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>-600000</wp:posOffset></wp:positionV>"
    "<wp:extent cx=\"1440000\" cy=\"1440000\"/><wp:wrapNone/><wp:docPr id=\"1\" name=\"院印\"/></wp:anchor></w:drawing></w:r>";
constexpr const char* kCells[2][3] = {{"财产名称", "数量", "价值（元）"}, {"办公桌", "十张", "12000"}};

std::string Paragraph(const std::string& text, const std::string& more = "") {
  return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>" + more + "</w:p>";
}

std::string PropertyTable() {
  std::string table = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders><w:insideH w:val=\"single\"/></w:tblBorders></w:tblPr>"
                      "<w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>";
  for (int row = 0; row < 2; ++row) {
    table += row == 0 ? "<w:tr><w:trPr><w:tblHeader/></w:trPr>" : "<w:tr>";
    for (const char* cell : kCells[row]) table += "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/></w:tcPr>" + Paragraph(cell) + "</w:tc>";
    table += "</w:tr>";
  }
  return table + "</w:tbl>";
}

// The bundled civil judgment with the seal in its date paragraph and the table in an attachment.
std::string JudgmentBody(int& paragraphs) {
  const std::string text = tools::testing::ReadFile(tools::testing::Example("civil-judgment.txt"));
  std::string body;
  paragraphs = 0;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(from, end - from);
    body += Paragraph(line, line == kDate ? kSeal : "");
    ++paragraphs;
    from = end + 1;
  }
  paragraphs += 1 + 2 * 3 + 2 + 1;  // the heading, six cells, two row ends, the closing paragraph
  return body + Paragraph("附件：财产清单") + PropertyTable() + "<w:p/>";
}

std::string NodeText(pugi::xml_node p) {
  std::string text;
  for (const auto& t : p.select_nodes(".//w:t")) text += t.node().text().get();
  return text;
}

TEST(KeptJudgment, TheTableAndTheSealComeOutWhereTheyStood) {
  ScratchFolder folder;
  int wordParagraphs = 0;
  docxtest::Save(folder, "judgment.docx", docxtest::Package(JudgmentBody(wordParagraphs)));
  const auto result = folder.Run({"judgment.docx", "-o", "formatted.docx", "--show-segments"});
  ASSERT_EQ(result.status, 0) << result.err;
  // One segment record per paragraph as Word counts them: each cell's and each row end's.
  const std::string seginfo = result.out.substr(result.out.find("seginfo:\n"));
  int records = 1;  // records are joined by ▲
  for (std::size_t at = seginfo.find("▲"); at != std::string::npos; at = seginfo.find("▲", at + 1)) ++records;
  EXPECT_EQ(records, wordParagraphs);

  pugi::xml_document document;
  document.load_string(docmodel::docx::ReadPackage(folder / "formatted.docx").at("word/document.xml").c_str());
  const pugi::xml_node body = document.child("w:document").child("w:body");
  const auto tables = body.select_nodes("w:tbl");
  ASSERT_EQ(tables.size(), 1u);
  const pugi::xml_node table = tables.first().node();
  std::string before;  // the last text before the table
  for (pugi::xml_node p = table.previous_sibling("w:p"); p && before.empty(); p = p.previous_sibling("w:p")) before = NodeText(p);
  EXPECT_EQ(before, "附件：财产清单");
  EXPECT_TRUE(table.select_node("w:tr[1]/w:trPr/w:tblHeader")) << docxtest::XmlOf(table);
  EXPECT_TRUE(table.select_node("w:tblPr/w:tblBorders/w:insideH"));
  for (int row = 0; row < 2; ++row)
    for (int cell = 0; cell < 3; ++cell) {
      const std::string path = "w:tr[" + std::to_string(row + 1) + "]/w:tc[" + std::to_string(cell + 1) + "]";
      EXPECT_EQ(NodeText(table.select_node(path.c_str()).node()), kCells[row][cell]) << path;
    }
  const auto seals = body.select_nodes("//wp:anchor");
  ASSERT_EQ(seals.size(), 1u);
  pugi::xml_node paragraph = seals.first().node();
  while (paragraph && std::string_view(paragraph.name()) != "w:p") paragraph = paragraph.parent();
  EXPECT_EQ(NodeText(paragraph), kDate);
  EXPECT_TRUE(seals.first().node().child("wp:docPr"));

  // Read back, the formatted file still holds the table's paragraphs with their marks.
  const auto again = tools::ReadDocument(folder / "formatted.docx");
  const auto cells = std::count_if(again.content.paragraphs.begin(), again.content.paragraphs.end(),
                                   [](const auto& p) { return p.mark == docmodel::MarkKind::CellEnd; });
  EXPECT_EQ(cells, 6);
}

}  // namespace
