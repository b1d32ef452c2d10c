#pragma once
// A story part's paragraphs counted on its bytes, before a parse takes memory for them: the
// elements named "p" under each prefix the part binds to the Word namespace, and unprefixed ones
// where that is its default namespace.

#include <cstddef>
#include <string_view>

namespace docmodel::docx {

// The paragraphs `bytes` hold (as markup: one in a comment counts too), counted up to `most` + 1.
std::size_t ParagraphsIn(std::string_view bytes, std::size_t most);

}  // namespace docmodel::docx
