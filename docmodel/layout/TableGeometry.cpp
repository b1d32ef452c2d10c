#include "docmodel/layout/TableGeometry.h"

#include <algorithm>

namespace docmodel {

namespace {

constexpr double kDefaultCellMargin = 5.4;  // Word's left and right cell margin

// A cell's own width (0: not given in a form that fixes it).
double OwnWidthOf(const PreferredWidth& width, double textWidth) {
  switch (width.unit) {
    case PreferredWidth::Unit::Points: return width.value;
    case PreferredWidth::Unit::Percent: return textWidth * width.value / 100;
    case PreferredWidth::Unit::Auto: break;
  }
  return 0;
}

// The grid columns [column, column + span) together; 0 when the grid has not so many.
double GridWidthOf(const std::vector<double>& grid, std::size_t column, std::size_t span) {
  if (column + span > grid.size()) return 0;
  double width = 0;
  for (std::size_t k = column; k < column + span; ++k) width += grid[k];
  return width;
}

}  // namespace

std::vector<CellBox> CellBoxesOf(const TableFormat& table, const std::vector<CellFormat>& cells, double textWidth) {
  const double tableLeft = table.cellMargins.left.value_or(kDefaultCellMargin);
  const double tableRight = table.cellMargins.right.value_or(kDefaultCellMargin);
  double left = table.indent;
  std::vector<CellBox> boxes;
  std::size_t column = 0;
  for (const CellFormat& cell : cells) {
    const std::size_t span = static_cast<std::size_t>(std::max(1, cell.gridSpan));
    double width = OwnWidthOf(cell.width, textWidth);
    if (width <= 0) width = GridWidthOf(table.grid, column, span);
    if (width <= 0) width = textWidth / static_cast<double>(cells.size());
    column += span;
    const double marginLeft = cell.margins.left.value_or(tableLeft);
    const double marginRight = cell.margins.right.value_or(tableRight);
    boxes.push_back({left + marginLeft, std::max(1.0, width - marginLeft - marginRight)});
    left += width;
  }
  return boxes;
}

}  // namespace docmodel
