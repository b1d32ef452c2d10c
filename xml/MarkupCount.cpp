#include "xml/MarkupCount.h"

#include <cstring>

namespace xml {
namespace {

// The position just after `end` from `at`, or the text's end.
std::size_t After(std::string_view text, std::size_t at, std::string_view end) {
  const std::size_t found = text.find(end, at);
  return found == std::string_view::npos ? text.size() : found + end.size();
}

// Counts the "=" of a tag from `at` (just after its name's "<") to its ">", outside quoted values
// (which may hold ">" and "="); gives the position after the tag.
std::size_t TagEnd(std::string_view text, std::size_t at, std::size_t& attributes) {
  char quote = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '=') {
      ++attributes;
    } else if (c == '>') {
      return at + 1;
    }
  }
  return at;
}

}  // namespace

MarkupCount CountMarkup(std::string_view text, std::size_t mostElements, std::size_t mostAttributes) {
  MarkupCount count;
  std::size_t at = 0;
  while (count.elements <= mostElements && count.attributes <= mostAttributes) {
    const void* open = at < text.size() ? std::memchr(text.data() + at, '<', text.size() - at) : nullptr;
    if (!open) break;
    at = static_cast<std::size_t>(static_cast<const char*>(open) - text.data()) + 1;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("!--")) at = After(text, at, "-->");
    else if (rest.starts_with("![CDATA[")) at = After(text, at, "]]>");
    else if (rest.starts_with("?")) at = After(text, at, "?>");
    else if (rest.starts_with("/") || rest.starts_with("!")) at = After(text, at, ">");
    else {
      ++count.elements;
      at = TagEnd(text, at, count.attributes);
    }
  }
  return count;
}

}  // namespace xml
