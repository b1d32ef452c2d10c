#pragma once
// Where a table row's cells stand on the line: each cell's text box from the table's, the row's
// cells' and their grid's widths and margins.

#include <vector>

#include "docmodel/text/TableFormat.h"

namespace docmodel {

// Where a cell's text stands: from the text box's left edge, and how wide it is, the cell's
// margins taken off.
struct CellBox {
  double left = 0, width = 0;
};

// The text boxes of one row's cells, in order, in a table inside a text box `textWidth` wide. The
// first cell starts at the table's indent. A cell is as wide as its own width (a percent of the
// text width), else the grid columns it spans, else an equal share of the text width; its margins
// are its own, else the table's, else Word's 5.4 points at the left and right.
std::vector<CellBox> CellBoxesOf(const TableFormat& table, const std::vector<CellFormat>& cells, double textWidth);

}  // namespace docmodel
