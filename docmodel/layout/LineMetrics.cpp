#include "docmodel/layout/LineMetrics.h"

#include <algorithm>
#include <cmath>

namespace docmodel {

namespace {

struct Range16 {
  char16_t first, last;
};

// Full-width blocks, in ascending order. Besides the East Asian blocks, the quotation marks,
// dashes and ellipsis of Chinese text are full-width: Word sets them in the Far East font.
constexpr Range16 kFullWidth[] = {
    {0x1100, 0x115F},  // Hangul Jamo, leading consonants
    {0x2014, 0x2015},  // em dash, horizontal bar
    {0x2018, 0x2019},  // single quotation marks
    {0x201C, 0x201D},  // double quotation marks
    {0x2026, 0x2026},  // ellipsis
    {0x2E80, 0x303F},  // CJK radicals, Kangxi radicals, ideographic description, CJK symbols
                       // and punctuation (with U+3000 ideographic space)
    {0x3040, 0x33FF},  // Hiragana, Katakana, Bopomofo, Hangul compatibility jamo, Kanbun,
                       // CJK strokes, enclosed CJK letters, CJK compatibility
    {0x3400, 0x4DBF},  // CJK unified ideographs extension A
    {0x4E00, 0x9FFF},  // CJK unified ideographs
    {0xA960, 0xA97F},  // Hangul Jamo extended A
    {0xAC00, 0xD7A3},  // Hangul syllables
    {0xD840, 0xD8BF},  // lead surrogates of planes 2 and 3 (ideograph extensions B and later)
    {0xF900, 0xFAFF},  // CJK compatibility ideographs
    {0xFE10, 0xFE1F},  // vertical forms
    {0xFE30, 0xFE4F},  // CJK compatibility forms
    {0xFF01, 0xFF60},  // fullwidth ASCII forms and brackets
    {0xFFE0, 0xFFE6},  // fullwidth signs
};

double WithRule(const ParagraphFormatValues& format, double single) {
  switch (format.lineSpacingRule) {
    case 1: return 1.5 * single;
    case 2: return 2 * single;
    case 4: return format.lineSpacing;
    case 5: return format.lineSpacing / 12.0 * single;
    default: return single;
  }
}

double Spacing(float lineUnits, float points, double gridPitch) {
  if (lineUnits != 0) return lineUnits * (gridPitch > 0 ? gridPitch : kLineUnitWithoutGrid);
  return points;
}

}  // namespace

TextBox PageTextBox(const PageSetupValues& page) {
  const bool top = page.gutterPosition == 1;
  TextBox box;
  box.width = static_cast<double>(page.pageWidth) - page.leftMargin - page.rightMargin - (top ? 0 : page.gutter);
  box.height = static_cast<double>(page.pageHeight) - page.topMargin - page.bottomMargin - (top ? page.gutter : 0);
  const bool lineGrid = page.layoutMode != 0;  // lines, linesAndChars and snapToChars all snap lines
  if (lineGrid && page.linesPage > 0) box.gridPitch = box.height / page.linesPage;
  return box;
}

TextBox BodyTextBox(const PageSetupValues& page, double normalFontSize) {
  TextBox box = PageTextBox(page);
  const bool characterGrid = page.layoutMode == 1 || page.layoutMode == 3;
  if (characterGrid && page.charsLine > 0) box.charGridDelta = box.width / page.charsLine - normalFontSize;
  box.width = ColumnWidth(page.columns, box.width, 0);
  return box;
}

double ColumnWidth(const TextColumns& columns, double textWidth, int column) {
  if (!columns.widths.empty()) return columns.widths[static_cast<std::size_t>(std::clamp(column, 0, static_cast<int>(columns.widths.size()) - 1))];
  if (columns.count <= 1) return textWidth;
  const double width = (textWidth - (columns.count - 1) * static_cast<double>(columns.spacing)) / columns.count;
  return width > 0 ? width : textWidth / columns.count;  // spaces wider than the text box: none
}

double ColumnLeft(const TextColumns& columns, double textWidth, int column) {
  if (!columns.widths.empty()) {
    double left = 0;
    for (int k = 0; k < column && k < static_cast<int>(columns.widths.size()); ++k)
      left += static_cast<double>(columns.widths[static_cast<std::size_t>(k)]) + columns.spaces[static_cast<std::size_t>(k)];
    return left;
  }
  if (columns.count <= 1) return 0;
  const double width = ColumnWidth(columns, textWidth, column);
  return column * (width + (width * columns.count < textWidth ? (textWidth - width * columns.count) / (columns.count - 1) : 0));
}

double TextBoxLeft(const PageSetupValues& page) {
  return static_cast<double>(page.leftMargin) + (page.gutterPosition == 0 ? page.gutter : 0);
}

double TextBoxTop(const PageSetupValues& page) {
  return static_cast<double>(page.topMargin) + (page.gutterPosition == 1 ? page.gutter : 0);
}

bool InFullWidthTable(char16_t c) {
  const auto* end = std::end(kFullWidth);
  const auto* range = std::upper_bound(std::begin(kFullWidth), end, c,
                                       [](char16_t value, const Range16& r) { return value < r.first; });
  return range != std::begin(kFullWidth) && c <= (range - 1)->last;
}

double SingleLineHeight(double natural, double gridPitch) {
  if (gridPitch <= 0) return natural;
  const double pitches = std::max(1.0, std::ceil(natural / gridPitch - kFitTolerance / gridPitch));
  return pitches * gridPitch;
}

double LineHeight(const ParagraphFormatValues& format, double natural, double gridPitch) {
  // At least: one grid pitch, the natural line or the given height, not rounded to pitches.
  if (format.lineSpacingRule == 3) return std::max({gridPitch, natural, static_cast<double>(format.lineSpacing)});
  // On the grid, spacing of more than one line makes a slot of that many pitches: a line that
  // fits it takes the slot; a taller one (a large font, a picture) the whole pitches it needs and
  // the pitches the spacing adds to one. Single spacing (and less) scales whole pitches.
  const double slot = WithRule(format, gridPitch);
  if (gridPitch <= 0 || format.lineSpacingRule == 4 || slot <= gridPitch + kFitTolerance)
    return WithRule(format, SingleLineHeight(natural, gridPitch));
  if (natural <= slot + kFitTolerance) return slot;
  return SingleLineHeight(natural, gridPitch) + slot - gridPitch;
}

double SpaceBefore(const ParagraphFormatValues& format, double gridPitch) {
  return Spacing(format.lineUnitBefore, format.spaceBefore, gridPitch);
}

double SpaceAfter(const ParagraphFormatValues& format, double gridPitch) {
  return Spacing(format.lineUnitAfter, format.spaceAfter, gridPitch);
}

float LineUnit(const PageSetupValues& page) { return static_cast<float>(Spacing(1, 0, PageTextBox(page).gridPitch)); }

}  // namespace docmodel
