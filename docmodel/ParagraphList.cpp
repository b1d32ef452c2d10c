#include "docmodel/ParagraphList.h"

#include <algorithm>

#include "docmodel/Story.h"

namespace docmodel {
namespace {

constexpr std::size_t kBlockSize = 64;  // paragraphs a block is cut into; a block splits past twice that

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

const std::vector<int>& ParagraphList::LocalStarts(ParagraphBlock& block) const {
  if (!block.startsKnown) {
    block.starts.resize(block.items.size());
    int offset = 0;
    for (std::size_t i = 0; i < block.items.size(); ++i) {
      block.starts[i] = offset;
      offset += block.items[i]->Length();
    }
    block.startsKnown = true;
  }
  return block.starts;
}

int ParagraphList::Start(std::size_t number) const {
  const std::size_t b = BlockOf(number);
  return start_[b] + LocalStarts(*blocks_[b])[number - first_[b]];
}

int ParagraphList::StartOf(const ParagraphRecord& paragraph) const {
  ParagraphBlock& block = *paragraph.block;
  return start_[block.number] + LocalStarts(block)[static_cast<std::size_t>(paragraph.inBlock)];
}

std::size_t ParagraphList::NumberOf(const ParagraphRecord& paragraph) const {
  return first_[paragraph.block->number] + static_cast<std::size_t>(paragraph.inBlock);
}

std::size_t ParagraphList::NumberAt(int offset) const {
  std::size_t b = lastBlock_;
  if (b >= blocks_.size() || offset < start_[b] || offset >= start_[b] + length_[b])
    b = static_cast<std::size_t>(std::upper_bound(start_.begin(), start_.end(), offset) - start_.begin()) - 1;
  lastBlock_ = b;
  const std::vector<int>& starts = LocalStarts(*blocks_[b]);
  const auto after = std::upper_bound(starts.begin(), starts.end(), offset - start_[b]);
  return first_[b] + static_cast<std::size_t>(after - starts.begin()) - 1;
}

void ParagraphList::Assign(std::vector<std::unique_ptr<ParagraphRecord>> paragraphs) {
  blocks_.clear();
  first_.clear();
  start_.clear();
  length_.clear();
  for (std::size_t from = 0; from < paragraphs.size(); from += kBlockSize) {
    auto block = std::make_unique<ParagraphBlock>();
    const std::size_t to = std::min(paragraphs.size(), from + kBlockSize);
    for (std::size_t i = from; i < to; ++i) block->items.push_back(std::move(paragraphs[i]));
    blocks_.push_back(std::move(block));
  }
  Settle(0, blocks_.empty() ? 0 : blocks_.size() - 1);
}

void ParagraphList::Replace(std::size_t at, std::size_t removed, std::vector<std::unique_ptr<ParagraphRecord>>& added) {
  if (blocks_.empty()) {
    blocks_.push_back(std::make_unique<ParagraphBlock>());
    first_.push_back(0);
    start_.push_back(0);
    length_.push_back(0);
  }
  const std::size_t firstBlock = at < count_ ? BlockOf(at) : blocks_.size() - 1;
  const std::size_t local = at - first_.at(firstBlock);
  // Remove, block after block.
  std::size_t b = firstBlock, from = local, left = removed;
  while (left > 0) {
    auto& items = blocks_[b]->items;
    const std::size_t take = std::min(left, items.size() - from);
    items.erase(items.begin() + static_cast<long>(from), items.begin() + static_cast<long>(from + take));
    left -= take;
    if (left > 0) {
      ++b;
      from = 0;
    }
  }
  auto& items = blocks_[firstBlock]->items;
  items.insert(items.begin() + static_cast<long>(local), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  Settle(firstBlock, b);
}

void ParagraphList::Settle(std::size_t from, std::size_t to) {
  // Cut long blocks, drop empty ones, in [from, to].
  std::vector<std::unique_ptr<ParagraphBlock>> settled;
  for (std::size_t b = from; b <= to && b < blocks_.size(); ++b) {
    auto& items = blocks_[b]->items;
    if (items.empty()) continue;
    if (items.size() <= 2 * kBlockSize) {
      settled.push_back(std::move(blocks_[b]));
      continue;
    }
    for (std::size_t start = 0; start < items.size(); start += kBlockSize) {
      auto piece = std::make_unique<ParagraphBlock>();
      const std::size_t end = std::min(items.size(), start + kBlockSize);
      for (std::size_t i = start; i < end; ++i) piece->items.push_back(std::move(items[i]));
      settled.push_back(std::move(piece));
    }
  }
  for (auto& block : settled) {
    block->startsKnown = false;
    for (std::size_t i = 0; i < block->items.size(); ++i) {
      block->items[i]->block = block.get();
      block->items[i]->inBlock = static_cast<int>(i);
    }
  }
  const std::size_t end = std::min(to + 1, blocks_.size());
  blocks_.erase(blocks_.begin() + static_cast<long>(from), blocks_.begin() + static_cast<long>(end));
  blocks_.insert(blocks_.begin() + static_cast<long>(from), std::make_move_iterator(settled.begin()), std::make_move_iterator(settled.end()));
  // Lengths of the blocks behind stay; those of the settled ones are counted below.
  length_.erase(length_.begin() + static_cast<long>(std::min(from, length_.size())),
                length_.begin() + static_cast<long>(std::min(end, length_.size())));
  length_.insert(length_.begin() + static_cast<long>(from), settled.size(), 0);

  // Number the blocks again from `from` on.
  first_.resize(blocks_.size());
  start_.resize(blocks_.size());
  for (std::size_t b = from; b < blocks_.size(); ++b) {
    ParagraphBlock& block = *blocks_[b];
    block.number = b;
    first_[b] = b == 0 ? 0 : first_[b - 1] + blocks_[b - 1]->items.size();
    start_[b] = b == 0 ? 0 : start_[b - 1] + length_[b - 1];
    if (b < from + settled.size()) {
      int length = 0;
      for (const auto& item : block.items) length += item->Length();
      length_[b] = length;
    }
  }
  count_ = blocks_.empty() ? 0 : first_.back() + blocks_.back()->items.size();
  lastBlock_ = std::min(lastBlock_, blocks_.empty() ? 0 : blocks_.size() - 1);
}

}  // namespace docmodel
