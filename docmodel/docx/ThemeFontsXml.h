#pragma once
// The theme's fonts (word/theme/theme1.xml, a:majorFont and a:minorFont) and the run fonts that
// name them (w:asciiTheme="minorHAnsi", w:eastAsiaTheme="minorEastAsia", ...).

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace docmodel::docx {

struct ThemeFonts {
  std::u16string majorLatin, majorEastAsia, minorLatin, minorEastAsia;  // empty: the theme has none
};

// The fonts of the theme part's root (a:theme); the East Asian font is a:ea, or the a:font of
// script "Hans" when a:ea is empty. Nothing for a null node.
ThemeFonts ReadThemeFonts(pugi::xml_node theme);

// The face a theme reference (a w:*Theme value) names; nullopt for a reference docmodel does not
// resolve (the complex-script ones) or a font the theme lacks.
std::optional<std::u16string> ThemeFontOf(const ThemeFonts& theme, std::string_view reference);

// The reference that names `face` in the theme ("minorEastAsia", "majorHAnsi", ...; minor first),
// for an East Asian or a Latin slot; nullopt when the theme does not name it.
std::optional<std::string_view> ThemeReferenceOf(const ThemeFonts& theme, bool eastAsian, std::u16string_view face);

}  // namespace docmodel::docx
