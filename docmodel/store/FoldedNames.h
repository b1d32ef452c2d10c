#pragma once
// Names looked up without regard to the case of ASCII letters, as Word looks up bookmark names:
// a map keyed by views of names that the map's owner keeps alive, each key carrying its hash of
// the folded name, computed once, so nothing builds a folded copy.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "unicode/AsciiCase.h"

namespace docmodel {

struct FoldedName {
  explicit FoldedName(std::u16string_view text) : name(text) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a of the folded code units
    for (char16_t c : text) h = (h ^ unicode::AsciiLower(c)) * 1099511628211ull;
    hash = static_cast<std::size_t>(h);
  }
  std::u16string_view name;
  std::size_t hash;
  friend bool operator==(const FoldedName& a, const FoldedName& b) {
    return a.hash == b.hash && unicode::EqualsIgnoringAsciiCase(a.name, b.name);
  }
};

struct FoldedNameHash {
  std::size_t operator()(const FoldedName& key) const noexcept { return key.hash; }
};

// A record leaves the map before the name its key views changes or goes.
template <class T>
using FoldedNameMap = std::unordered_map<FoldedName, T, FoldedNameHash>;

}  // namespace docmodel
