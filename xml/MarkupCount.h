#pragma once
// The elements and attributes of XML text counted on its bytes, so that a part holding more than
// any document does is refused before a parse spends memory on every node.

#include <cstddef>
#include <string_view>

namespace xml {

struct MarkupCount {
  std::size_t elements = 0;    // start and empty-element tags
  std::size_t attributes = 0;  // namespace declarations included
};

// One linear pass over `text` (UTF-8): tags outside comments, CDATA sections and processing
// instructions, and the "=" of each tag outside its quoted values. Stops early once either count
// passes its `most`. Malformed text is counted as far as it reads; the parse refuses it later.
MarkupCount CountMarkup(std::string_view text, std::size_t mostElements, std::size_t mostAttributes);

}  // namespace xml
