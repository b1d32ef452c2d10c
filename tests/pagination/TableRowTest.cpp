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

using docmodel::CellFormat;
using docmodel::MarkKind;
using docmodel::PreferredWidth;
using docmodel::RowFormat;
using docmodel::TableFormat;
using docmodel::TableMark;
using pagination_test::Shape;
using pagination_test::Story;

PreferredWidth Points(double points) { return {PreferredWidth::Unit::Points, points}; }

// A table without cell margins, so that a cell `points` wide holds points / 10 characters a line.
struct Table {
  Story& story;
  std::shared_ptr<const docmodel::KeptTable> table =
      std::make_shared<const docmodel::KeptTable>(docmodel::KeptTable{.format = {.cellMargins = {0, 0}}});

  // A row of cells (each its width in points and its text), with the row's properties.
  void Row(const std::vector<std::pair<double, std::u16string>>& cells, const RowFormat& format = {}) {
    for (const auto& [points, text] : cells) {
      auto& cell = story.Add(text);
      cell.tableDepth = 1;
      cell.mark = MarkKind::CellEnd;
      cell.tableMark = std::make_shared<const TableMark>(TableMark{.cell = {.width = Points(points)}});
    }
    auto& end = story.Add(u"");
    end.tableDepth = 1;
    end.mark = MarkKind::RowEnd;
    end.tableMark = std::make_shared<const TableMark>(TableMark{.row = format, .table = table});
  }
};

std::u16string Chars(int count) { return std::u16string(static_cast<std::size_t>(count), u'字'); }

TEST(TableRows, CellsStandSideBySideAtTheirWidths) {
  Story story;
  Table table{story};
  table.Row({{33, Chars(3)}, {33, Chars(3)}, {33, Chars(6)}});  // three characters a line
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
  RowFormat row;
  float rowHeight;
};

class RowHeights : public ::testing::TestWithParam<HeightCase> {};

TEST_P(RowHeights, TheNextParagraphFollowsTheRow) {
  Story story;
  Table table{story};
  table.Row({{100, Chars(10)}}, GetParam().row);
  story.AddLines(1);
  const auto layout = story.Layout();
  const auto& lines = layout.pages[0].lines;
  EXPECT_FLOAT_EQ(lines.back().top - lines.front().top, GetParam().rowHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RowHeights,
    ::testing::Values(HeightCase{"TallestCell", {}, 13}, HeightCase{"AtLeastTaller", {.height = 40}, 40},
                      HeightCase{"AtLeastLower", {.height = 5}, 13}, HeightCase{"Exact", {.height = 10, .exactHeight = true}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

struct RowBreakCase {
  const char* name;
  RowFormat row;
  const char* shape;  // the filler is paragraph 1; the row's cells 2 and 3, its mark 4
};

class RowBreaks : public ::testing::TestWithParam<RowBreakCase> {};

// Eight lines of filler leave room for two lines: a row of a three-line and a one-line cell.
TEST_P(RowBreaks, AtTheFootOfThePage) {
  Story story;
  story.AddFiller(8);
  Table table{story};
  table.Row({{50, Chars(15)}, {50, Chars(5)}}, GetParam().row);
  const auto layout = story.Layout();
  EXPECT_EQ(Shape(layout), GetParam().shape);
  if (layout.pages.size() == 2) {
    EXPECT_FLOAT_EQ(layout.pages[1].lines.front().top, layout.pages[1].bodyTop);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowBreaks,
    ::testing::Values(RowBreakCase{"SplitsLineByLine", {}, "1:8 2:2 3:1 / 2:1 4:1"},
                      RowBreakCase{"CantSplitMovesWhole", {.cantSplit = true}, "1:8 / 2:3 3:1 4:1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeaderCase {
  const char* name;
  RowFormat row;
  const char* secondPage;
};

class HeaderRows : public ::testing::TestWithParam<HeaderCase> {};

// A one-line first row and twelve one-line rows: the table goes on to a second page.
TEST_P(HeaderRows, RepeatOnlyWhereMarked) {
  Story story;
  Table table{story};
  table.Row({{100, u"标题"}}, GetParam().row);
  for (int row = 0; row < 12; ++row) table.Row({{100, Chars(2)}});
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
                         ::testing::Values(HeaderCase{"Marked", {.header = true}, "H r r r "},
                                           HeaderCase{"Unmarked", {}, "r r r "}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GeometryCase {
  const char* name;
  TableFormat table;
  CellFormat cell;
  double left, width;  // of the second of two such cells in a 100-point text box
};

class CellGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(CellGeometry, WidthAndMargins) {
  const auto boxes = docmodel::CellBoxesOf(GetParam().table, {GetParam().cell, GetParam().cell}, 100);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NEAR(boxes[1].left, GetParam().left, 1e-9);
  EXPECT_NEAR(boxes[1].width, GetParam().width, 1e-9);
}

const TableFormat kGrid{.grid = {30, 20, 20}};

INSTANTIATE_TEST_SUITE_P(
    Cells, CellGeometry,
    ::testing::Values(GeometryCase{"OwnWidthWordsMargins", {}, {.width = Points(40)}, 45.4, 29.2},
                      GeometryCase{"Percent", {}, {.width = {PreferredWidth::Unit::Percent, 50}}, 55.4, 39.2},
                      GeometryCase{"GridColumns", kGrid, {}, 35.4, 9.2},
                      GeometryCase{"GridSpan", kGrid, {.gridSpan = 2}, 55.4, 39.2},  // the second spans past the grid
                      GeometryCase{"NothingGiven", {}, {}, 55.4, 39.2},
                      GeometryCase{"Indent", {.indent = 10}, {.width = Points(40)}, 55.4, 29.2},
                      GeometryCase{"TableMargins", {.cellMargins = {5, 0}}, {.width = Points(40)}, 45, 35},
                      GeometryCase{"CellMarginsWin", {.cellMargins = {5, {}}}, {.width = Points(40), .margins = {0, {}}}, 40, 34.6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
