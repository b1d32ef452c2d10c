#include "docmodel/layout/TableGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace docmodel {

namespace {

constexpr double kTwip = 1.0 / 20;
constexpr double kDefaultCellMargin = 5.4;  // Word's left and right cell margin

// The opening tag of the first element `name` in `xml` from `from` ("" when there is none).
std::string_view TagOf(std::string_view xml, std::string_view name, std::size_t from = 0) {
  const std::string open = "<" + std::string(name);
  for (std::size_t at = xml.find(open, from); at != std::string_view::npos; at = xml.find(open, at + 1)) {
    const std::size_t after = at + open.size();
    if (after < xml.size() && (xml[after] == ' ' || xml[after] == '/' || xml[after] == '>')) {
      const std::size_t end = xml.find('>', after);
      return xml.substr(at, end == std::string_view::npos ? std::string_view::npos : end + 1 - at);
    }
  }
  return {};
}

// The text between <name ...> and </name> ("" for an empty or missing element).
std::string_view InsideOf(std::string_view xml, std::string_view name) {
  const std::string_view tag = TagOf(xml, name);
  if (tag.empty() || tag.ends_with("/>")) return {};
  const std::size_t start = static_cast<std::size_t>(tag.data() - xml.data()) + tag.size();
  const std::size_t end = xml.find("</" + std::string(name) + ">", start);
  return end == std::string_view::npos ? std::string_view{} : xml.substr(start, end - start);
}

std::string_view AttributeOf(std::string_view tag, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string_view::npos) return {};
  const std::size_t start = at + key.size();
  const std::size_t end = tag.find('"', start);
  return end == std::string_view::npos ? std::string_view{} : tag.substr(start, end - start);
}

double NumberOf(std::string_view text) { return text.empty() ? 0 : std::atof(std::string(text).c_str()); }

// An on/off property: present and not switched off.
bool IsOn(std::string_view xml, std::string_view name) {
  const std::string_view tag = TagOf(xml, name);
  if (tag.empty()) return false;
  const std::string_view value = AttributeOf(tag, "w:val");
  return value != "0" && value != "false" && value != "off";
}

struct Margins {
  double left = kDefaultCellMargin, right = kDefaultCellMargin;
};

// Margins given in a w:tblCellMar or w:tcMar body, over `base`.
Margins MarginsIn(std::string_view body, Margins base) {
  if (body.empty()) return base;
  for (std::string_view side : {"w:left", "w:start"})
    if (const auto tag = TagOf(body, side); !tag.empty()) base.left = NumberOf(AttributeOf(tag, "w:w")) * kTwip;
  for (std::string_view side : {"w:right", "w:end"})
    if (const auto tag = TagOf(body, side); !tag.empty()) base.right = NumberOf(AttributeOf(tag, "w:w")) * kTwip;
  return base;
}

std::vector<double> GridOf(std::string_view table) {
  std::vector<double> columns;
  const std::string_view grid = InsideOf(table, "w:tblGrid");
  for (std::size_t at = 0;;) {
    const std::string_view tag = TagOf(grid, "w:gridCol", at);
    if (tag.empty()) break;
    columns.push_back(NumberOf(AttributeOf(tag, "w:w")) * kTwip);
    at = static_cast<std::size_t>(tag.data() - grid.data()) + tag.size();
  }
  return columns;
}

// A cell's own width (0: not given in a form that fixes it).
double OwnWidthOf(std::string_view cell, double textWidth) {
  const std::string_view tag = TagOf(cell, "w:tcW");
  const std::string_view type = AttributeOf(tag, "w:type");
  const double value = NumberOf(AttributeOf(tag, "w:w"));
  if (type == "pct") return textWidth * value / 5000;
  if (type.empty() || type == "dxa") return value * kTwip;
  return 0;
}

}  // namespace

RowFormat RowFormatOf(const TableMark& row) {
  RowFormat format;
  format.cantSplit = IsOn(row.xml, "w:cantSplit");
  format.header = IsOn(row.xml, "w:tblHeader");
  const std::string_view height = TagOf(row.xml, "w:trHeight");
  format.height = NumberOf(AttributeOf(height, "w:val")) * kTwip;
  format.exactHeight = AttributeOf(height, "w:hRule") == "exact";
  return format;
}

std::vector<CellBox> CellBoxesOf(const std::string& table, const std::vector<const std::string*>& cells,
                                 double textWidth) {
  const std::vector<double> grid = GridOf(table);
  const Margins tableMargins = MarginsIn(InsideOf(table, "w:tblCellMar"), {});
  double left = NumberOf(AttributeOf(TagOf(table, "w:tblInd"), "w:w")) * kTwip;
  std::vector<CellBox> boxes;
  std::size_t column = 0;
  for (const std::string* cell : cells) {
    const std::string_view xml = cell ? std::string_view(*cell) : std::string_view{};
    const std::size_t span = std::max<std::size_t>(1, static_cast<std::size_t>(NumberOf(AttributeOf(TagOf(xml, "w:gridSpan"), "w:val"))));
    double width = OwnWidthOf(xml, textWidth);
    if (width <= 0 && column + span <= grid.size()) {
      for (std::size_t k = column; k < column + span; ++k) width += grid[k];
    }
    if (width <= 0) width = textWidth / static_cast<double>(cells.size());
    column += span;
    const Margins margins = MarginsIn(InsideOf(xml, "w:tcMar"), tableMargins);
    boxes.push_back({left + margins.left, std::max(1.0, width - margins.left - margins.right)});
    left += width;
  }
  return boxes;
}

}  // namespace docmodel
