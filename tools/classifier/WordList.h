#pragma once
// A list of words to look for in a line, indexed by their first character, so that a line is
// scanned once rather than once a word: the role words at a line's start, the body's words
// anywhere in it.

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tools {

class WordList {
 public:
  WordList(std::initializer_list<std::u16string_view> words);

  // The length of the longest word the text opens with; 0 for none.
  std::size_t LongestPrefix(std::u16string_view text) const;
  // True when some word stands anywhere in the text.
  bool FoundIn(std::u16string_view text) const;
  // True when the text ends with some word.
  bool EndOf(std::u16string_view text) const;

  const std::vector<std::u16string_view>& Words() const { return words_; }

 private:
  std::vector<std::u16string_view> words_;
  std::bitset<65536> firsts_;                                      // the words' first characters
  std::unordered_map<char16_t, std::vector<std::u16string_view>> byFirst_;
};

}  // namespace tools
