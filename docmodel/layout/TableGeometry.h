#pragma once
// Where the cells of a table row stand: each cell's text box, from the widths and margins of the
// table, its grid and the cells.

#include <vector>

#include "docmodel/text/TableFormat.h"

namespace docmodel {

// Where a cell's text stands: from the text box's left edge, and how wide it is, the cell's
// margins taken off.
struct CellBox {
  double left = 0, width = 0;
};

// The text boxes of one row's cells, in order, in a table inside a text box `textWidth` wide. The
// first cell starts at the table's indent. A cell is as wide as its own width (in points or a
// percent of the text width), else the grid columns it spans, else an equal share of the text
// width; its margins are its own, else the table's, else Word's 5.4 points at the left and right.
std::vector<CellBox> CellBoxesOf(const TableFormat& table, const std::vector<CellFormat>& cells, double textWidth);

}  // namespace docmodel
