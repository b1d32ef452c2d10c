// Tables read from a Word file: the values layout reads of a table, its rows and cells come from
// their current properties, never from the old ones that a tracked change of them keeps.

#include <gtest/gtest.h>

#include <string>

#include "WordFiles.h"
#include "docmodel/objects/Objects.h"

namespace {

using docmodel::CellFormat;
using docmodel::PreferredWidth;
using docmodel::RowFormat;
using docmodel::TableFormat;
using tools::testing::ScratchFolder;

// A table of one row of one empty cell, with these properties.
struct TableXml {
  std::string tblPr, tblGrid, trPr, tcPr;

  std::string Body() const {
    return "<w:tbl><w:tblPr>" + tblPr + "</w:tblPr><w:tblGrid>" + tblGrid + "</w:tblGrid><w:tr><w:trPr>" + trPr +
           "</w:trPr><w:tc><w:tcPr>" + tcPr + "</w:tcPr><w:p/></w:tc></w:tr></w:tbl><w:p/>";
  }
};

docmodel::docx::WordFile Read(const ScratchFolder& folder, const std::string& body) {
  return docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", docxtest::Package(body)));
}

constexpr PreferredWidth Points(double points) { return {PreferredWidth::Unit::Points, points}; }

TEST(TableFiles, ReadTheCurrentProperties) {
  struct Case {
    const char* what;
    TableXml xml;
    TableFormat table;
    RowFormat row;
    CellFormat cell;
  };
  const std::string old = "w:id=\"9\" w:author=\"书记员\" w:date=\"2024-05-06T00:00:00Z\"";
  const Case cases[] = {
      {"lengths in twentieths of a point",
       {"<w:tblInd w:w=\"200\" w:type=\"dxa\"/><w:tblCellMar><w:left w:w=\"100\" w:type=\"dxa\"/><w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar>",
        "<w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"2000\"/>", "",
        "<w:tcW w:w=\"6000\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\"/><w:tcMar><w:left w:w=\"40\" w:type=\"dxa\"/></w:tcMar>"},
       {.grid = {200, 100}, .indent = 10, .cellMargins = {5, 0}},
       {},
       {.width = Points(300), .gridSpan = 2, .margins = {2, {}}}},
      {"a percent of the text width, margins at the start and end",
       {"", "", "", "<w:tcW w:w=\"2500\" w:type=\"pct\"/><w:tcMar><w:start w:w=\"60\" w:type=\"dxa\"/><w:end w:w=\"80\" w:type=\"dxa\"/></w:tcMar>"},
       {},
       {},
       {.width = {PreferredWidth::Unit::Percent, 50}, .margins = {3, 4}}},
      {"automatic and none",
       {"<w:tblInd w:w=\"0\" w:type=\"nil\"/><w:tblCellMar><w:left w:w=\"0\" w:type=\"nil\"/></w:tblCellMar>", "", "",
        "<w:tcW w:w=\"0\" w:type=\"auto\"/><w:gridSpan w:val=\"0\"/>"},
       {.cellMargins = {0, {}}},
       {},
       {}},
      {"a header row that may not split, of an exact height",
       {"", "", "<w:cantSplit/><w:tblHeader/><w:trHeight w:val=\"400\" w:hRule=\"exact\"/>", ""},
       {},
       {.cantSplit = true, .header = true, .height = 20, .exactHeight = true},
       {}},
      {"switched off, and a height at least",
       {"", "", "<w:cantSplit w:val=\"0\"/><w:tblHeader w:val=\"false\"/><w:trHeight w:val=\"400\"/>", ""},
       {},
       {.height = 20},
       {}},
      {"tracked changes of the properties",
       {"<w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblPrChange " + old +
            "><w:tblPr><w:tblInd w:w=\"500\" w:type=\"dxa\"/><w:tblCellMar><w:left w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:tblPrChange>",
        "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/><w:tblGridChange w:id=\"8\"><w:tblGrid><w:gridCol w:w=\"1000\"/>"
        "<w:gridCol w:w=\"5000\"/><w:gridCol w:w=\"600\"/></w:tblGrid></w:tblGridChange>",
        "<w:trPrChange " + old + "><w:trPr><w:cantSplit/><w:tblHeader/><w:trHeight w:val=\"900\"/></w:trPr></w:trPrChange>",
        "<w:tcPrChange " + old +
            "><w:tcPr><w:tcW w:w=\"1000\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\"/><w:tcMar><w:left w:w=\"0\" w:type=\"dxa\"/></w:tcMar></w:tcPr></w:tcPrChange>"},
       {.grid = {150, 150}},
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const auto file = Read(folder, c.xml.Body());
    const auto& paragraphs = file.content.paragraphs;
    ASSERT_EQ(paragraphs.size(), 3u);  // the cell's, the end of the row, the one after the table
    ASSERT_TRUE(paragraphs[0].tableMark && paragraphs[1].tableMark && paragraphs[1].tableMark->table);
    EXPECT_TRUE(paragraphs[1].tableMark->table->format == c.table);
    EXPECT_TRUE(paragraphs[1].tableMark->row == c.row);
    EXPECT_TRUE(paragraphs[0].tableMark->cell == c.cell);
  }
}

// Where each line of the file's first page stands: "left+width" in points.
std::string LinePlaces(const std::string& body) {
  ScratchFolder folder;
  const auto file = Read(folder, body);
  docmodel::WordProcessor word(docmodel::HostProfile::Word);
  const auto pages = word.View(docmodel::OpenContent(word, file.content)).Pages();
  std::string places;
  for (const auto& line : pages.at(0).lines) places += std::to_string(line.left) + "+" + std::to_string(line.width) + " ";
  return places;
}

// The old grid of a tracked change gives no columns: a row's third cell, past the current grid's
// two, takes its share of the text width as it does without the change.
TEST(TableFiles, LayOutByTheCurrentGrid) {
  const std::string grid = "<w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/>";
  const std::string change = "<w:tblGridChange w:id=\"1\"><w:tblGrid><w:gridCol w:w=\"6000\"/><w:gridCol w:w=\"1000\"/>"
                             "<w:gridCol w:w=\"1000\"/></w:tblGrid></w:tblGridChange>";
  const auto body = [](const std::string& tblGrid) {
    const auto cell = [](const std::string& text) { return "<w:tc><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p></w:tc>"; };
    std::string reasons;
    for (int i = 0; i < 10; ++i) reasons += "本院认为";
    return "<w:tbl><w:tblGrid>" + tblGrid + "</w:tblGrid><w:tr>" + cell("甲") + cell("乙") + cell(reasons) + "</w:tr></w:tbl><w:p/>";
  };
  const std::string current = LinePlaces(body(grid));
  EXPECT_EQ(LinePlaces(body(grid + change)), current);
  // Read as the third column, the old grid's first would make the cell this wide.
  EXPECT_NE(LinePlaces(body(grid + "<w:gridCol w:w=\"6000\"/>")), current);
}

}  // namespace
