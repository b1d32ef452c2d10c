#pragma once
// The largest document docmodel opens. Far beyond any court document (the longest judgments run
// to a few thousand paragraphs), and small enough that opening one stays within a few hundred MB:
// a larger file is refused before its memory is spent.

#include <cstddef>

namespace docmodel {

inline constexpr std::size_t kMostParagraphs = 100'000;
inline constexpr std::size_t kMostCharacters = 20'000'000;
// Per part of a Word file, counted on its bytes before it is parsed: a judgment's main part holds
// some 30 elements a paragraph, so even the longest stays below a tenth of these, and a part at
// the bound parses within some 300 MB.
inline constexpr std::size_t kMostElements = 2'000'000;
inline constexpr std::size_t kMostAttributes = 4'000'000;
// Styles of a style sheet: Word's own hold a few hundred (the store finds a style by a walk of
// them, so a sheet beyond this would make a run quadratic).
inline constexpr std::size_t kMostStyles = 10'000;
// Relationships of one part, or entries of the content types: a judgment has a few dozen.
inline constexpr std::size_t kMostIndexEntries = 50'000;

}  // namespace docmodel
