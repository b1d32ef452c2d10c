#include "tools/classifier/WordList.h"

#include <algorithm>

namespace tools {

WordList::WordList(std::initializer_list<std::u16string_view> words) : words_(words) {
  for (auto word : words_) {
    if (word.empty()) continue;
    firsts_.set(word.front());
    byFirst_[word.front()].push_back(word);
  }
}

std::size_t WordList::LongestPrefix(std::u16string_view text) const {
  if (text.empty() || !firsts_[text.front()]) return 0;
  std::size_t longest = 0;
  for (auto word : byFirst_.at(text.front()))
    if (word.size() > longest && text.starts_with(word)) longest = word.size();
  return longest;
}

bool WordList::FoundIn(std::u16string_view text) const {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (firsts_[text[i]] && LongestPrefix(text.substr(i)) > 0) return true;
  return false;
}

bool WordList::EndOf(std::u16string_view text) const {
  return std::any_of(words_.begin(), words_.end(), [&](auto word) { return text.ends_with(word); });
}

}  // namespace tools
