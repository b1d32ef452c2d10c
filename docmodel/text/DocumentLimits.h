#pragma once
// The largest document docmodel opens. Far beyond any court document (the longest judgments run
// to a few thousand paragraphs), and small enough that opening one stays within a few hundred MB:
// a larger file is refused before its memory is spent.

#include <cstddef>

namespace docmodel {

inline constexpr std::size_t kMostParagraphs = 100'000;
inline constexpr std::size_t kMostCharacters = 20'000'000;

}  // namespace docmodel
