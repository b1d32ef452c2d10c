// Table rows on the page: cells side by side at their widths, row heights, rows that move whole
// or split line by line, header rows repeated. A page of the small fixture is 100 points wide
// and holds ten 13-point lines; a 10-point CJK character is 10 points wide.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SmallPage.h"
#include "docmodel/layout/TableGeometry.h"

namespace {

using docmodel::MarkKind;
using docmodel::TableMark;
using pagination_test::Shape;
using pagination_test::Story;

// A table without cell margins, so that a cell `twips` wide holds twips / 200 characters a line.
struct Table {
  Story& story;
  std::shared_ptr<const docmodel::KeptTable> shell = std::make_shared<const docmodel::KeptTable>(docmodel::KeptTable{
      .xml = "<w:tbl><w:tblPr><w:tblCellMar><w:left w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"0\" "
             "w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:tbl>"});

  // A row of cells (each its width in twips and its text), with the row's properties.
  void Row(const std::vector<std::pair<int, std::u16string>>& cells, const std::string& trPr = "") {
    for (const auto& [twips, text] : cells) {
      auto& cell = story.Add(text);
      cell.tableDepth = 1;
      cell.mark = MarkKind::CellEnd;
      cell.tableMark = std::make_shared<const TableMark>(
          TableMark{.xml = "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(twips) + "\" w:type=\"dxa\"/></w:tcPr></w:tc>"});
    }
    auto& end = story.Add(u"");
    end.tableDepth = 1;
    end.mark = MarkKind::RowEnd;
    end.tableMark = std::make_shared<const TableMark>(TableMark{.xml = "<w:tr><w:trPr>" + trPr + "</w:trPr></w:tr>", .table = shell});
  }
};

std::u16string Chars(int count) { return std::u16string(static_cast<std::size_t>(count), u'字'); }

TEST(TableRows, CellsStandSideBySideAtTheirWidths) {
  Story story;
  Table table{story};
  table.Row({{660, Chars(3)}, {660, Chars(3)}, {660, Chars(6)}});  // 33 points: three characters a line
  story.AddLines(1);
  const auto layout = story.Layout();
  ASSERT_EQ(layout.pages.size(), 1u);
  const auto& lines = layout.pages[0].lines;
  // Stacked at the text width the cells would take three lines; side by side the tallest takes two.
  EXPECT_EQ(Shape(layout), "1:1 2:1 3:2 4:1 5:1");
  EXPECT_FLOAT_EQ(lines[0].top, lines[1].top);
  EXPECT_FLOAT_EQ(lines[0].top, lines[2].top);
  EXPECT_FLOAT_EQ(lines[1].left - lines[0].left, 33);
  EXPECT_FLOAT_EQ(lines[2].left - lines[0].left, 66);
  EXPECT_FLOAT_EQ(lines.back().top - lines[0].top, 26);  // the paragraph after the row
}

struct HeightCase {
  const char* name;
  std::string trPr;
  float rowHeight;
};

class RowHeights : public ::testing::TestWithParam<HeightCase> {};

TEST_P(RowHeights, TheNextParagraphFollowsTheRow) {
  Story story;
  Table table{story};
  table.Row({{2000, Chars(10)}}, GetParam().trPr);
  story.AddLines(1);
  const auto layout = story.Layout();
  const auto& lines = layout.pages[0].lines;
  EXPECT_FLOAT_EQ(lines.back().top - lines.front().top, GetParam().rowHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RowHeights,
    ::testing::Values(HeightCase{"TallestCell", "", 13}, HeightCase{"AtLeastTaller", "<w:trHeight w:val=\"800\"/>", 40},
                      HeightCase{"AtLeastLower", "<w:trHeight w:val=\"100\" w:hRule=\"atLeast\"/>", 13},
                      HeightCase{"Exact", "<w:trHeight w:val=\"200\" w:hRule=\"exact\"/>", 10}),
    [](const auto& info) { return std::string(info.param.name); });

struct RowBreakCase {
  const char* name;
  std::string trPr;
  const char* shape;  // the filler is paragraph 1; the row's cells 2 and 3, its mark 4
};

class RowBreaks : public ::testing::TestWithParam<RowBreakCase> {};

// Eight lines of filler leave room for two lines: a row of a three-line and a one-line cell.
TEST_P(RowBreaks, AtTheFootOfThePage) {
  Story story;
  story.AddFiller(8);
  Table table{story};
  table.Row({{1000, Chars(15)}, {1000, Chars(5)}}, GetParam().trPr);
  const auto layout = story.Layout();
  EXPECT_EQ(Shape(layout), GetParam().shape);
  if (layout.pages.size() == 2) {
    EXPECT_FLOAT_EQ(layout.pages[1].lines.front().top, layout.pages[1].bodyTop);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowBreaks,
    ::testing::Values(RowBreakCase{"SplitsLineByLine", "", "1:8 2:2 3:1 / 2:1 4:1"},
                      RowBreakCase{"CantSplitMovesWhole", "<w:cantSplit/>", "1:8 / 2:3 3:1 4:1"},
                      RowBreakCase{"CantSplitSwitchedOff", "<w:cantSplit w:val=\"0\"/>", "1:8 2:2 3:1 / 2:1 4:1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeaderCase {
  const char* name;
  std::string trPr;
  const char* secondPage;
};

class HeaderRows : public ::testing::TestWithParam<HeaderCase> {};

// A one-line first row and twelve one-line rows: the table goes on to a second page.
TEST_P(HeaderRows, RepeatOnlyWhereMarked) {
  Story story;
  Table table{story};
  table.Row({{2000, u"标题"}}, GetParam().trPr);
  for (int row = 0; row < 12; ++row) table.Row({{2000, Chars(2)}});
  const auto layout = story.Layout();
  ASSERT_EQ(layout.pages.size(), 2u);
  const auto& second = layout.pages[1].lines;
  std::string texts;
  for (const auto& line : second) texts += line.text.empty() ? "" : line.text == u"标题" ? "H " : "r ";
  EXPECT_EQ(texts, GetParam().secondPage);
  EXPECT_FLOAT_EQ(second.front().top, layout.pages[1].bodyTop);
  EXPECT_EQ(layout.PageOf(layout.pages[1].start), 2);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeaderRows,
                         ::testing::Values(HeaderCase{"Marked", "<w:tblHeader/>", "H r r r "},
                                           HeaderCase{"Unmarked", "", "r r r "}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GeometryCase {
  const char* name;
  std::string table, cell;
  double left, width;  // of the second of two such cells in a 100-point text box
};

class CellGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(CellGeometry, WidthAndMargins) {
  const std::string cell = GetParam().cell;
  const auto boxes = docmodel::CellBoxesOf(GetParam().table, {&cell, &cell}, 100);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NEAR(boxes[1].left, GetParam().left, 1e-9);
  EXPECT_NEAR(boxes[1].width, GetParam().width, 1e-9);
}

const std::string kGrid = "<w:tbl><w:tblGrid><w:gridCol w:w=\"600\"/><w:gridCol w:w=\"400\"/><w:gridCol w:w=\"400\"/></w:tblGrid></w:tbl>";

INSTANTIATE_TEST_SUITE_P(
    Cells, CellGeometry,
    ::testing::Values(
        GeometryCase{"OwnWidthWordsMargins", "", "<w:tc><w:tcPr><w:tcW w:w=\"800\" w:type=\"dxa\"/></w:tcPr></w:tc>", 45.4, 29.2},
        GeometryCase{"Percent", "", "<w:tc><w:tcPr><w:tcW w:w=\"2500\" w:type=\"pct\"/></w:tcPr></w:tc>", 55.4, 39.2},
        GeometryCase{"GridColumns", kGrid, "<w:tc/>", 35.4, 9.2},
        GeometryCase{"GridSpan", kGrid, "<w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr></w:tc>", 55.4, 39.2},
        GeometryCase{"NothingGiven", "", "<w:tc/>", 55.4, 39.2},
        GeometryCase{"TableMargins",
                     "<w:tbl><w:tblPr><w:tblCellMar><w:left w:w=\"100\" w:type=\"dxa\"/><w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:tbl>",
                     "<w:tc><w:tcPr><w:tcW w:w=\"800\" w:type=\"dxa\"/></w:tcPr></w:tc>", 45, 35},
        GeometryCase{"CellMarginsWin",
                     "<w:tbl><w:tblPr><w:tblCellMar><w:left w:w=\"100\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:tbl>",
                     "<w:tc><w:tcPr><w:tcW w:w=\"800\"/><w:tcMar><w:left w:w=\"0\"/></w:tcMar></w:tcPr></w:tc>", 40, 34.6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
