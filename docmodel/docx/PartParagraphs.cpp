#include "docmodel/docx/PartParagraphs.h"

#include <string>
#include <unordered_set>

#include "docmodel/docx/WordXml.h"

namespace docmodel::docx {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// What ends a name in markup ("<" too, so that no byte is read as part of two names).
bool EndsName(char c) { return IsSpace(c) || c == '>' || c == '/' || c == '=' || c == '<'; }

std::size_t NameEnd(std::string_view bytes, std::size_t at) {
  while (at < bytes.size() && !EndsName(bytes[at])) ++at;
  return at;
}

// The prefixes the declarations in `bytes` bind to the Word namespace ("" the default namespace).
std::unordered_set<std::string_view> WordPrefixes(std::string_view bytes) {
  constexpr std::string_view kWord = kWordNamespace;
  std::unordered_set<std::string_view> prefixes;
  for (std::size_t at = bytes.find("xmlns"); at != std::string_view::npos; at = bytes.find("xmlns", at + 5)) {
    std::size_t end = at + 5;
    std::string_view prefix;
    if (end < bytes.size() && bytes[end] == ':') {
      const std::size_t start = end + 1;
      end = NameEnd(bytes, start);
      prefix = bytes.substr(start, end - start);
    }
    while (end < bytes.size() && IsSpace(bytes[end])) ++end;
    if (end >= bytes.size() || bytes[end] != '=') continue;
    ++end;
    while (end < bytes.size() && IsSpace(bytes[end])) ++end;
    if (end >= bytes.size() || (bytes[end] != '"' && bytes[end] != '\'')) continue;
    const char quote = bytes[end];
    if (bytes.substr(end + 1, kWord.size()) == kWord && bytes.substr(end + 1 + kWord.size(), 1) == std::string_view(&quote, 1))
      prefixes.insert(prefix);
  }
  return prefixes;
}

// Counts "<PREFIX:p" (or "<p" for the default namespace) followed by the end of the name, for each
// prefix: one search of the bytes a prefix, as fast as memchr.
std::size_t ParagraphsUnder(std::string_view bytes, const std::unordered_set<std::string_view>& prefixes, std::size_t most) {
  std::size_t count = 0;
  for (const std::string_view prefix : prefixes) {
    const std::string tag = "<" + std::string(prefix) + (prefix.empty() ? "p" : ":p");
    for (std::size_t at = bytes.find(tag); at != std::string_view::npos && count <= most; at = bytes.find(tag, at + tag.size()))
      if (const std::size_t end = at + tag.size(); end < bytes.size() && EndsName(bytes[end]) && bytes[end] != '=' && bytes[end] != '<') ++count;
  }
  return count;
}

// The same in one scan of every name, for a part that binds many prefixes to the Word namespace.
std::size_t ParagraphsByName(std::string_view bytes, const std::unordered_set<std::string_view>& prefixes, std::size_t most) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find('<'); at != std::string_view::npos && count <= most; at = bytes.find('<', at + 1)) {
    const std::size_t end = NameEnd(bytes, at + 1);
    if (end == bytes.size() || bytes[end] == '=' || bytes[end] == '<') continue;
    const std::string_view name = bytes.substr(at + 1, end - at - 1);
    const auto colon = name.find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
    if (name.substr(colon == std::string_view::npos ? 0 : colon + 1) == "p" && prefixes.contains(prefix)) ++count;
  }
  return count;
}

// Beyond this many prefixes, one scan of every name costs less than a search for each.
constexpr std::size_t kPrefixesSearchedOneByOne = 4;

}  // namespace

std::size_t ParagraphsIn(std::string_view bytes, std::size_t most) {
  const std::unordered_set<std::string_view> prefixes = WordPrefixes(bytes);
  return prefixes.size() <= kPrefixesSearchedOneByOne ? ParagraphsUnder(bytes, prefixes, most) : ParagraphsByName(bytes, prefixes, most);
}

}  // namespace docmodel::docx
