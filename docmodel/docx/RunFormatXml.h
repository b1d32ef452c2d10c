#pragma once
// Character formatting in a Word file (w:rPr) and docmodel's font values: each value the element
// holds sets that field and its bit of the override's mask.

#include <optional>

#include "docmodel/docx/ThemeFontsXml.h"
#include "docmodel/docx/WordXml.h"
#include "docmodel/text/Story.h"

namespace docmodel::docx {

// Stores every value `rPr` holds into `font` (values and mask), theme font references as the
// faces `theme` gives them. Formatting docmodel does not keep goes to `notes`; the character style
// (w:rStyle) and fitted width (w:fitText) are the caller's.
void ReadRunProperties(pugi::xml_node rPr, FontOverride& font, Notes& notes, const ThemeFonts& theme);

struct FitText {
  int twips = 0;
  int id = 0;
};

// Appends to `rPr`, in the schema's order, the values of `font` whose bit is set, and `fit`.
// A slot whose name came from the theme (font.themed) and is still the theme's is written as the
// theme reference.
void WriteRunProperties(pugi::xml_node rPr, const FontOverride& font, const ThemeFonts& theme, std::optional<FitText> fit = std::nullopt);

inline constexpr std::uint32_t kAllFields = 0xFFFFFFFFu;

}  // namespace docmodel::docx
