#pragma once
// Word's single line height of each font face, and which of a run's faces decides its lines'
// heights. The values are data (FaceLines.cpp), each with where it comes from.

#include <optional>
#include <string_view>

namespace docmodel {

struct FaceLine {
  double em;        // single line height in ems of the font size
  bool eastAsian;   // a CJK face: its line is 1.3 x the glyph span, and it raises Latin text too
};

// Word's single line of the named face (Chinese and English names, ASCII case ignored);
// nullopt for a face the table lacks.
std::optional<FaceLine> FaceLineOf(std::u16string_view name);

// 宋体's single line, 332/256 em: the face Word links CJK glyphs to when a run's East Asian
// font is not a CJK face, and the stand-in for East Asian faces the table lacks.
inline constexpr double kLinkedEastAsianLine = 332.0 / 256;

// The single lines a run needs, in ems: for its half-width characters and for its full-width
// ones. 0 where no face gives one (the layout then falls back to its generic factor).
struct RunLines {
  float narrow = 0;
  float wide = 0;
  friend bool operator==(const RunLines&, const RunLines&) = default;
};

// The face, not the script, decides: a CJK East Asian face gives all the run's characters its
// line (the larger of it and the ASCII face's for Latin text); CJK glyphs under a Latin East
// Asian face are linked to 宋体 and take its line. An East Asian face the table lacks counts as
// 宋体, as Word substitutes it; an ASCII face the table lacks gives no line of its own.
RunLines RunLinesOf(std::u16string_view asciiFace, std::u16string_view eastAsianFace);

}  // namespace docmodel
