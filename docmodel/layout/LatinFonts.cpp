#include "docmodel/layout/LatinFonts.h"

#include <array>
#include <utility>

namespace docmodel {

namespace {

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

LatinFace LatinFaceOf(std::u16string_view name) {
  static constexpr std::array<std::pair<std::u16string_view, LatinFace>, 13> kNames = {{
      {u"Times New Roman", LatinFace::TimesNewRoman}, {u"Liberation Serif", LatinFace::TimesNewRoman}, {u"Tinos", LatinFace::TimesNewRoman},
      {u"Arial", LatinFace::Arial}, {u"Liberation Sans", LatinFace::Arial}, {u"Arimo", LatinFace::Arial},
      {u"Courier New", LatinFace::CourierNew}, {u"Liberation Mono", LatinFace::CourierNew}, {u"Cousine", LatinFace::CourierNew},
      {u"Calibri", LatinFace::Calibri}, {u"Carlito", LatinFace::Calibri}, {u"Cambria", LatinFace::Cambria}, {u"Caladea", LatinFace::Cambria},
  }};
  for (const auto& [known, face] : kNames)
    if (SameName(name, known)) return face;
  return LatinFace::None;
}

double LatinAdvance(LatinFace face, bool bold, char16_t c) {
  if (face == LatinFace::None || c < 0x20 || c > 0x7E) return -1;
  const LatinFaceMetrics& metrics = MetricsOf(face, bold);
  return static_cast<double>(metrics.advances[c - 0x20]) / metrics.unitsPerEm;
}

double LatinLineFactor(LatinFace face) {
  if (face == LatinFace::None) return 0;
  const LatinFaceMetrics& metrics = MetricsOf(face, false);
  return static_cast<double>(metrics.lineHeight) / metrics.unitsPerEm;
}

}  // namespace docmodel
