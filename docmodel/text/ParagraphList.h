#pragma once
// The paragraphs of a story, kept in blocks of a few dozen. Finding a paragraph by number or by
// offset, the offset of a paragraph, the number of a paragraph and replacing paragraphs anywhere
// cost a block plus the list of blocks, wherever the previous edit was: a formatting pass visits
// its bookmarks in alphabetical order of their names, which jumps about the document.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace docmodel {

struct ParagraphRecord;

// One block of paragraphs (docmodel internal; ParagraphList owns them).
struct ParagraphBlock {
  std::vector<std::unique_ptr<ParagraphRecord>> items;
  std::vector<int> starts;  // offset of each paragraph from the block's start; right below `known`
  std::size_t known = 0;
  int length = 0;           // characters
  std::size_t number = 0;   // position in the list of blocks
};

class ParagraphList {
 public:
  ParagraphList() = default;
  ParagraphList(const ParagraphList&) = delete;
  ParagraphList& operator=(const ParagraphList&) = delete;
  ~ParagraphList();

  std::size_t size() const { return count_; }
  ParagraphRecord& operator[](std::size_t number) const;
  // Offset of the paragraph's first character.
  int Start(std::size_t number) const;
  int StartOf(const ParagraphRecord& paragraph) const;
  std::size_t NumberOf(const ParagraphRecord& paragraph) const;
  // The paragraph holding `offset` (0 <= offset < the paragraphs' total length).
  std::size_t NumberAt(int offset) const;
  // The same paragraph itself with the offset of its first character, in one lookup.
  struct Place {
    ParagraphRecord* paragraph;
    int start;
  };
  Place PlaceAt(int offset) const;

  void Assign(std::vector<std::unique_ptr<ParagraphRecord>> paragraphs);
  // Replaces the `removed` paragraphs from `at` on by `added` (moved in). The paragraphs' texts
  // must not change but through here.
  void Replace(std::size_t at, std::size_t removed, std::vector<std::unique_ptr<ParagraphRecord>>& added);

 private:
  std::size_t BlockOf(std::size_t number) const;
  // The block holding `offset` and the paragraph's index in it.
  std::pair<std::size_t, std::size_t> Find(int offset) const;
  // Offset of item `i` from its block's start; extends the block's known starts as far as needed.
  int LocalStart(ParagraphBlock& block, std::size_t i) const;
  // After a change in blocks [from, to] (whose items from `firstItem` of block `from` on, and all
  // items of the others, may have moved): cuts the long blocks, drops the empty ones, and numbers
  // the blocks, their firsts and starts again from `from` on.
  void Settle(std::size_t from, std::size_t to, std::size_t firstItem);

  std::vector<std::unique_ptr<ParagraphBlock>> blocks_;
  std::vector<std::size_t> first_;  // number of each block's first paragraph
  std::vector<int> start_;          // offset of each block's first character
  std::size_t count_ = 0;
  mutable std::size_t lastBlock_ = 0;
};

}  // namespace docmodel
