#include "docmodel/docx/ThemeFontsXml.h"

#include <array>
#include <utility>

#include "unicode/Utf.h"

namespace docmodel::docx {
namespace {

std::u16string TypefaceOf(pugi::xml_node font) { return unicode::FromUtf8(font.attribute("typeface").value()); }

// A font scheme's East Asian face: a:ea, else the simplified Chinese entry.
std::u16string EastAsianOf(pugi::xml_node scheme) {
  std::u16string face = TypefaceOf(scheme.child("a:ea"));
  if (!face.empty()) return face;
  for (pugi::xml_node font : scheme.children("a:font"))
    if (std::string_view(font.attribute("script").value()) == "Hans") return TypefaceOf(font);
  return face;
}

}  // namespace

ThemeFonts ReadThemeFonts(pugi::xml_node theme) {
  const pugi::xml_node scheme = theme.child("a:themeElements").child("a:fontScheme");
  const pugi::xml_node major = scheme.child("a:majorFont"), minor = scheme.child("a:minorFont");
  return {TypefaceOf(major.child("a:latin")), EastAsianOf(major), TypefaceOf(minor.child("a:latin")), EastAsianOf(minor)};
}

std::optional<std::u16string> ThemeFontOf(const ThemeFonts& theme, std::string_view reference) {
  const std::array<std::pair<std::string_view, const std::u16string*>, 6> kReferences = {{
      {"majorHAnsi", &theme.majorLatin}, {"majorAscii", &theme.majorLatin}, {"majorEastAsia", &theme.majorEastAsia},
      {"minorHAnsi", &theme.minorLatin}, {"minorAscii", &theme.minorLatin}, {"minorEastAsia", &theme.minorEastAsia},
  }};
  for (const auto& [name, face] : kReferences)
    if (name == reference && !face->empty()) return *face;
  return std::nullopt;
}

std::optional<std::string_view> ThemeReferenceOf(const ThemeFonts& theme, bool eastAsian, std::u16string_view face) {
  if (face.empty()) return std::nullopt;
  if (face == (eastAsian ? theme.minorEastAsia : theme.minorLatin)) return eastAsian ? "minorEastAsia" : "minorHAnsi";
  if (face == (eastAsian ? theme.majorEastAsia : theme.majorLatin)) return eastAsian ? "majorEastAsia" : "majorHAnsi";
  return std::nullopt;
}

}  // namespace docmodel::docx
