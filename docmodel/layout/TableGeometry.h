#pragma once
// What pagination needs of a table, read from the table's, rows' and cells' kept properties:
// where each cell's text stands and how a row may break.

#include <string>
#include <vector>

#include "docmodel/text/KeptMarkup.h"

namespace docmodel {

// A row's <w:trPr>: w:cantSplit, w:tblHeader and w:trHeight (in points; "atLeast" unless the
// rule says "exact"; 0 none).
RowFormat RowFormatOf(const TableMark& row);

// Where a cell's text stands: from the text box's left edge, and how wide it is, the cell's
// margins taken off.
struct CellBox {
  double left = 0, width = 0;
};

// The text boxes of one row's cells (`cells` the <w:tc> shells in order) in a table inside a
// text box `textWidth` wide. A cell's width is its w:tcW in twentieths of a point (or in
// fiftieths of a percent of the text width), else the w:tblGrid columns it spans, else an equal
// share of the text width; its margins are the cell's w:tcMar, else the table's w:tblCellMar,
// else Word's 5.4 points at the left and right.
std::vector<CellBox> CellBoxesOf(const std::string& table, const std::vector<const std::string*>& cells,
                                 double textWidth);

}  // namespace docmodel
