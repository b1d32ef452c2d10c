#pragma once
// Widths and line heights of the Latin fonts courts use, from a table generated from their
// metric-compatible fonts (tools/fontmetrics/generate-latin-widths), so that layout does not
// depend on the fonts a machine has.

#include <cstdint>
#include <string_view>

namespace docmodel {

// A Latin font docmodel knows the metrics of; None: every half-width character is half the font
// size wide.
enum class LatinFace : std::uint8_t { None, TimesNewRoman, Arial, CourierNew, Calibri, Cambria };

// The face of a font name: Word's names and their metric-compatible twins ("Liberation Serif",
// "Tinos", "Carlito", "Caladea", ...), ASCII case ignored; None for any other name.
LatinFace LatinFaceOf(std::u16string_view name);

struct LatinFaceMetrics {
  const std::uint16_t* advances;  // of U+0020 to U+007E, in font units
  int unitsPerEm;
  int lineHeight;                 // ascender + descender + line gap, in font units
};

// The generated table of one face (not None) and weight.
const LatinFaceMetrics& MetricsOf(LatinFace face, bool bold);

// Advance of `c` in ems, or a negative number when the face or the table lacks it.
double LatinAdvance(LatinFace face, bool bold, char16_t c);

// Single line height in ems: the font's ascender, descender and line gap, as Word spaces single
// lines; 0 for None.
double LatinLineFactor(LatinFace face);

}  // namespace docmodel
