#pragma once
// Word's East Asian line-breaking classes for Simplified Chinese: which characters may not start
// or end a line, which may hang past the right indent, and which side of the Asian/Latin and
// Asian/digit spacing a character is on.

namespace docmodel {

// Flags of a character under the line-start and line-end rules.
inline constexpr int kNotAtLineStart = 1;  // closing and pause marks, signs that follow a number
inline constexpr int kNotAtLineEnd = 2;    // opening marks, signs that precede a number
inline constexpr int kMayHang = 4;         // punctuation that may stand past the right indent

int LineEdgeFlags(char16_t c);

// What a character is for the automatic spacing between Asian text and Latin letters or digits.
enum class SpacingScript { Other, Asian, Letter, Digit };

SpacingScript SpacingScriptOf(char16_t c);

}  // namespace docmodel
