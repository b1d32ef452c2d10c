#include "docmodel/docx/TableXml.h"

#include <algorithm>

namespace docmodel::docx {

namespace {

constexpr double kTwip = 1.0 / 20;

// A width element (w:tcW, w:tblInd, a margin): w:w in the unit w:type names, "dxa" (the default)
// twentieths of a point, "pct" fiftieths of a percent, "nil" none at all; "auto" or no element
// leaves it open.
PreferredWidth WidthOf(XmlNode element) {
  using Unit = PreferredWidth::Unit;
  if (!element) return {};
  const std::string_view type = element.attribute("w:type").value();
  const double value = IntAttribute(element, "w:w").value_or(0);
  if (type.empty() || type == "dxa") return {Unit::Points, value * kTwip};
  if (type == "pct") return {Unit::Percent, value / 50};
  if (type == "nil") return {Unit::Points, 0};
  return {};
}

// A length that only a width in points gives (an indent, a margin).
std::optional<double> PointsOf(XmlNode element) {
  const PreferredWidth width = WidthOf(element);
  if (width.unit != PreferredWidth::Unit::Points) return std::nullopt;
  return width.value;
}

// The margins of a w:tblCellMar or w:tcMar; the start and end sides name the left and right.
CellMargins MarginsOf(XmlNode margins) {
  const auto side = [&](const char* name, const char* other) {
    const XmlNode element = margins.child(name);
    return PointsOf(element ? element : margins.child(other));
  };
  return {side("w:left", "w:start"), side("w:right", "w:end")};
}

}  // namespace

TableFormat ReadTableFormat(XmlNode tbl) {
  const XmlNode tblPr = tbl.child("w:tblPr");
  TableFormat format;
  for (XmlNode column : tbl.child("w:tblGrid").children("w:gridCol"))
    format.grid.push_back(IntAttribute(column, "w:w").value_or(0) * kTwip);
  format.indent = PointsOf(tblPr.child("w:tblInd")).value_or(0);
  format.cellMargins = MarginsOf(tblPr.child("w:tblCellMar"));
  return format;
}

RowFormat ReadRowFormat(XmlNode tr) {
  const XmlNode trPr = tr.child("w:trPr");
  const XmlNode height = trPr.child("w:trHeight");
  RowFormat format;
  format.cantSplit = OnOff(trPr, "w:cantSplit").value_or(false);
  format.header = OnOff(trPr, "w:tblHeader").value_or(false);
  format.height = IntAttribute(height, "w:val").value_or(0) * kTwip;
  format.exactHeight = std::string_view(height.attribute("w:hRule").value()) == "exact";
  return format;
}

CellFormat ReadCellFormat(XmlNode tc) {
  const XmlNode tcPr = tc.child("w:tcPr");
  CellFormat format;
  format.width = WidthOf(tcPr.child("w:tcW"));
  format.gridSpan = std::max(1, IntAttribute(tcPr.child("w:gridSpan"), "w:val").value_or(1));
  format.margins = MarginsOf(tcPr.child("w:tcMar"));
  return format;
}

}  // namespace docmodel::docx
