#pragma once
// What layout knows of a table, a row and a cell: the values of their own properties, read from
// the file once. Lengths are in points.

#include <optional>
#include <vector>

namespace docmodel {

// A cell's preferred width as given: a length, a share of the text width, or left to the grid.
struct PreferredWidth {
  enum class Unit { Auto, Points, Percent };
  Unit unit = Unit::Auto;
  double value = 0;  // points, or percent of the text width; unused for Auto
  friend bool operator==(const PreferredWidth&, const PreferredWidth&) = default;
};

// The left and right margins between a cell's edge and its text (the top and bottom take no
// room); a side not given takes the next level's: the table's, else Word's default.
struct CellMargins {
  std::optional<double> left{}, right{};
  friend bool operator==(const CellMargins&, const CellMargins&) = default;
};

struct TableFormat {
  std::vector<double> grid{};  // the widths of the table's grid columns, left to right
  double indent = 0;           // of the first cell from the text's left edge
  CellMargins cellMargins{};   // the default of its cells
  friend bool operator==(const TableFormat&, const TableFormat&) = default;
};

struct RowFormat {
  bool cantSplit = false;    // moves whole to the next page rather than break
  bool header = false;       // among the first rows: repeated on each page the table continues on
  double height = 0;         // 0: as high as its tallest cell
  bool exactHeight = false;  // `height` is exact, not a minimum
  friend bool operator==(const RowFormat&, const RowFormat&) = default;
};

struct CellFormat {
  PreferredWidth width{};
  int gridSpan = 1;  // grid columns the cell takes, at least 1
  CellMargins margins{};
  friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

}  // namespace docmodel
