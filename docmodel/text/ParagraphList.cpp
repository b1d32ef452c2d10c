#include "docmodel/text/ParagraphList.h"

#include <algorithm>

#include "docmodel/text/Story.h"

namespace docmodel {
namespace {

constexpr std::size_t kBlockSize = 64;  // paragraphs a block is cut into; a block splits past twice that

int LengthOf(const std::vector<std::unique_ptr<ParagraphRecord>>& items, std::size_t from, std::size_t to) {
  int length = 0;
  for (std::size_t i = from; i < to; ++i) length += items[i]->Length();
  return length;
}

}  // namespace

ParagraphList::~ParagraphList() = default;

std::size_t ParagraphList::BlockOf(std::size_t number) const {
  // Walks ask for the block asked for last or its neighbour: look there first.
  for (const std::size_t b : {lastBlock_, lastBlock_ + 1, lastBlock_ - 1})
    if (b < blocks_.size() && first_[b] <= number && number < first_[b] + blocks_[b]->items.size()) return lastBlock_ = b;
  const auto after = std::upper_bound(first_.begin(), first_.end(), number);
  return lastBlock_ = static_cast<std::size_t>(after - first_.begin()) - 1;
}

ParagraphRecord& ParagraphList::operator[](std::size_t number) const {
  const std::size_t b = BlockOf(number);
  return *blocks_[b]->items[number - first_[b]];
}

int ParagraphList::LocalStart(ParagraphBlock& block, std::size_t i) const {
  if (i >= block.known) {
    block.starts.resize(block.items.size());
    std::size_t k = block.known;
    int offset = k == 0 ? 0 : block.starts[k - 1] + block.items[k - 1]->Length();
    for (; k <= i; ++k) {
      block.starts[k] = offset;
      offset += block.items[k]->Length();
    }
    block.known = i + 1;
  }
  return block.starts[i];
}

int ParagraphList::Start(std::size_t number) const {
  const std::size_t b = BlockOf(number);
  return start_[b] + LocalStart(*blocks_[b], number - first_[b]);
}

int ParagraphList::StartOf(const ParagraphRecord& paragraph) const {
  ParagraphBlock& block = *paragraph.block;
  return start_[block.number] + LocalStart(block, static_cast<std::size_t>(paragraph.inBlock));
}

std::size_t ParagraphList::NumberOf(const ParagraphRecord& paragraph) const {
  return first_[paragraph.block->number] + static_cast<std::size_t>(paragraph.inBlock);
}

std::pair<std::size_t, std::size_t> ParagraphList::Find(int offset) const {
  std::size_t b = lastBlock_;
  if (b >= blocks_.size() || offset < start_[b] || offset >= start_[b] + blocks_[b]->length)
    b = static_cast<std::size_t>(std::upper_bound(start_.begin(), start_.end(), offset) - start_.begin()) - 1;
  lastBlock_ = b;
  ParagraphBlock& block = *blocks_[b];
  const int local = offset - start_[b];
  std::size_t i = block.known == 0 ? 0 : block.known - 1;
  if (block.known > 0 && local < block.starts[i] + block.items[i]->Length()) {
    const auto known = block.starts.begin() + static_cast<long>(block.known);
    return {b, static_cast<std::size_t>(std::upper_bound(block.starts.begin(), known, local) - block.starts.begin()) - 1};
  }
  while (LocalStart(block, i) + block.items[i]->Length() <= local) ++i;
  return {b, i};
}

std::size_t ParagraphList::NumberAt(int offset) const {
  const auto [b, i] = Find(offset);
  return first_[b] + i;
}

ParagraphList::Place ParagraphList::PlaceAt(int offset) const {
  const auto [b, i] = Find(offset);
  ParagraphBlock& block = *blocks_[b];
  return {block.items[i].get(), start_[b] + LocalStart(block, i)};
}

void ParagraphList::Assign(std::vector<std::unique_ptr<ParagraphRecord>> paragraphs) {
  blocks_.clear();
  first_.clear();
  start_.clear();
  for (std::size_t from = 0; from < paragraphs.size(); from += kBlockSize) {
    auto block = std::make_unique<ParagraphBlock>();
    const std::size_t to = std::min(paragraphs.size(), from + kBlockSize);
    for (std::size_t i = from; i < to; ++i) block->items.push_back(std::move(paragraphs[i]));
    block->length = LengthOf(block->items, 0, block->items.size());
    blocks_.push_back(std::move(block));
  }
  Settle(0, blocks_.empty() ? 0 : blocks_.size() - 1, 0);
}

void ParagraphList::Replace(std::size_t at, std::size_t removed, std::vector<std::unique_ptr<ParagraphRecord>>& added) {
  if (blocks_.empty()) {
    blocks_.push_back(std::make_unique<ParagraphBlock>());
    first_.push_back(0);
    start_.push_back(0);
  }
  const std::size_t firstBlock = at < count_ ? BlockOf(at) : blocks_.size() - 1;
  const std::size_t local = at - first_.at(firstBlock);
  // Remove, block after block; the starts behind a removal are no longer known.
  std::size_t b = firstBlock, from = local, left = removed;
  while (left > 0) {
    ParagraphBlock& block = *blocks_[b];
    const std::size_t take = std::min(left, block.items.size() - from);
    block.length -= LengthOf(block.items, from, from + take);
    block.items.erase(block.items.begin() + static_cast<long>(from), block.items.begin() + static_cast<long>(from + take));
    block.known = std::min({block.known, from + 1, block.items.size()});
    left -= take;
    if (left > 0) {
      ++b;
      from = 0;
    }
  }
  ParagraphBlock& target = *blocks_[firstBlock];
  target.length += LengthOf(added, 0, added.size());
  target.items.insert(target.items.begin() + static_cast<long>(local), std::make_move_iterator(added.begin()),
                      std::make_move_iterator(added.end()));
  target.known = std::min({target.known, local + 1, target.items.size()});
  Settle(firstBlock, b, local);
}

void ParagraphList::Settle(std::size_t from, std::size_t to, std::size_t firstItem) {
  // Cut long blocks, drop empty ones, in [from, to]; number their items again where they moved.
  std::vector<std::unique_ptr<ParagraphBlock>> settled;
  for (std::size_t b = from; b <= to && b < blocks_.size(); ++b) {
    auto& items = blocks_[b]->items;
    if (items.empty()) continue;
    if (items.size() <= 2 * kBlockSize) {
      for (std::size_t i = b == from ? firstItem : 0; i < items.size(); ++i) {
        items[i]->block = blocks_[b].get();
        items[i]->inBlock = static_cast<int>(i);
      }
      settled.push_back(std::move(blocks_[b]));
      continue;
    }
    for (std::size_t start = 0; start < items.size(); start += kBlockSize) {
      auto piece = std::make_unique<ParagraphBlock>();
      const std::size_t end = std::min(items.size(), start + kBlockSize);
      for (std::size_t i = start; i < end; ++i) {
        items[i]->block = piece.get();
        items[i]->inBlock = static_cast<int>(i - start);
        piece->items.push_back(std::move(items[i]));
      }
      piece->length = LengthOf(piece->items, 0, piece->items.size());
      settled.push_back(std::move(piece));
    }
  }
  const std::size_t end = std::min(to + 1, blocks_.size());
  blocks_.erase(blocks_.begin() + static_cast<long>(from), blocks_.begin() + static_cast<long>(end));
  blocks_.insert(blocks_.begin() + static_cast<long>(from), std::make_move_iterator(settled.begin()), std::make_move_iterator(settled.end()));

  // Number the blocks again from `from` on.
  first_.resize(blocks_.size());
  start_.resize(blocks_.size());
  for (std::size_t b = from; b < blocks_.size(); ++b) {
    blocks_[b]->number = b;
    first_[b] = b == 0 ? 0 : first_[b - 1] + blocks_[b - 1]->items.size();
    start_[b] = b == 0 ? 0 : start_[b - 1] + blocks_[b - 1]->length;
  }
  count_ = blocks_.empty() ? 0 : first_.back() + blocks_.back()->items.size();
  lastBlock_ = std::min(lastBlock_, blocks_.empty() ? 0 : blocks_.size() - 1);
}

}  // namespace docmodel
