#pragma once
// The built-in paragraph styles a new document holds: 正文 (Normal), 页眉 (header, centred, with the
// rule under it) and 页脚 (footer), with Word's numbers for them.

#include <vector>

#include "docmodel/store/DocumentStore.h"

namespace docmodel {

// In the order the collection shows them (by name).
std::vector<StyleRecord> BuiltInStyles();

// The same as content names styles (DocumentContent.h): what a file without a styles part holds,
// and what a file written from content gets for the built-in styles the content leaves out.
std::vector<StyleSnapshot> DefaultStyles();

// The font size of the Normal style among `styles`; the default font's when there is none.
float NormalFontSize(const std::vector<StyleSnapshot>& styles);

}  // namespace docmodel
