#pragma once
// Measures used by pagination: the page's text box, character widths and line heights.
// Lengths are points, kept in double so that long pages add up without drift.

#include "docmodel/text/Values.h"

namespace docmodel {

// Natural line height of a font size: single spacing is this factor times the size.
inline constexpr double kLineFactor = 1.3;
// One line unit (lineUnitBefore/After) without the document grid: a 12-point line.
inline constexpr double kLineUnitWithoutGrid = 12 * kLineFactor;
// Tolerance of every "does it fit" comparison, so that a page filled exactly stays filled.
inline constexpr double kFitTolerance = 0.01;

struct TextBox {
  double width = 0;      // pageWidth - leftMargin - rightMargin, less the gutter at the left or right
  double height = 0;     // pageHeight - topMargin - bottomMargin, less the gutter at the top
  double gridPitch = 0;  // height / linesPage with the line grid on (layout modes 1 to 3); else 0
  // Added to each full-width character by the character grid (half of it to each half-width
  // one): the grid's pitch, width / charsLine, less the Normal style's font size. 0 without it.
  double charGridDelta = 0;
};

// The text box of the page setup, without the character grid (which needs the Normal style).
TextBox PageTextBox(const PageSetupValues& page);

// The page's text box with the character grid of layout modes 1 and 3 measured in the Normal
// style's font size (from the whole text width), as wide as its first text column.
TextBox BodyTextBox(const PageSetupValues& page, double normalFontSize);

// Text column `column` (0-based) of a text box `textWidth` wide: its width, and its left edge
// from the text box's left edge. Equal columns share the width less the spaces between them.
double ColumnWidth(const TextColumns& columns, double textWidth, int column);
double ColumnLeft(const TextColumns& columns, double textWidth, int column);

// Where the text box starts, from the page's left and top edges: the gutter is at the left
// (GutterPos 0), at the top (1) or at the right (2).
double TextBoxLeft(const PageSetupValues& page);
double TextBoxTop(const PageSetupValues& page);

// True for characters one font size wide: CJK ideographs, punctuation, kana, hangul, fullwidth
// forms, and the lead surrogate of a supplementary ideograph (planes 2 and 3).
bool IsFullWidth(char16_t c);
// The table lookup behind IsFullWidth, for characters outside its fast ranges.
bool InFullWidthTable(char16_t c);

inline bool IsFullWidth(char16_t c) {
  if (c < 0x1100) return false;                  // Latin, Greek, Cyrillic and the like
  if (c >= 0x4E00 && c <= 0x9FFF) return true;   // CJK unified ideographs
  return InFullWidthTable(c);
}

inline bool IsTrailSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Advance of one character: its font size when full-width, half of it otherwise, times the
// scaling in percent, plus the character spacing. (A trail surrogate adds nothing: its lead
// carries the width.)
inline double CharacterWidth(bool fullWidth, double fontSize, int scaling = 100, double spacing = 0) {
  return (fullWidth ? fontSize : fontSize / 2) * scaling / 100.0 + spacing;
}

// Single line height of a line whose characters need `natural` points (the largest of their fonts'
// line heights): that, or with the grid the smallest whole number of grid pitches that holds it.
double SingleLineHeight(double natural, double gridPitch);

// Height of a line under the paragraph's line-spacing rule: single, 1.5, double and multiple scale
// the single line; on the grid, spacing of more than one line gives a line that fits that many
// pitches just those; at least and exactly are not snapped to the grid.
double LineHeight(const ParagraphFormatValues& format, double natural, double gridPitch);

// Space above and below a paragraph: line units when non-zero (grid pitch, or a 12-point line
// without the grid), otherwise the points of spaceBefore/spaceAfter.
double SpaceBefore(const ParagraphFormatValues& format, double gridPitch);
double SpaceAfter(const ParagraphFormatValues& format, double gridPitch);

// Points of one line unit of spacing in the main story of a document with this page setup.
float LineUnit(const PageSetupValues& page);

}  // namespace docmodel
