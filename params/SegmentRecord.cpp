#include "params/SegmentRecord.h"

#include <algorithm>
#include <stdexcept>

namespace params {
namespace {

constexpr std::size_t kBlockSize = 1 << 15;  // characters of one block of the store

bool BeforePosition(const SegmentTable::Entry& entry, int position) { return entry.first < position; }

}  // namespace

SegmentTable::SegmentTable(const SegmentTable& other)
    : entries_(other.entries_), sources_(other.sources_), blocks_(other.blocks_), blockSize_(0), blockUsed_(0) {}

SegmentTable& SegmentTable::operator=(const SegmentTable& other) {
  if (this != &other) *this = SegmentTable(other);
  return *this;
}

const SegmentRecord& SegmentTable::at(int position) const {
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), position, BeforePosition);
  if (found == entries_.end() || found->first != position)
    throw std::out_of_range("segment table has no record " + std::to_string(position));
  return found->second;
}

std::u16string_view SegmentTable::Keep(std::u16string_view text) {
  if (text.empty()) return {};
  if (text.size() > blockSize_ - blockUsed_) {
    // A text longer than a block gets a block of its own.
    blockSize_ = std::max(kBlockSize, text.size());
    blocks_.push_back(std::make_shared_for_overwrite<char16_t[]>(blockSize_));
    blockUsed_ = 0;
  }
  char16_t* at = blocks_.back().get() + blockUsed_;
  std::copy(text.begin(), text.end(), at);
  blockUsed_ += text.size();
  return {at, text.size()};
}

void SegmentTable::Append(int position, const SegmentRecord& record) {
  if (!entries_.empty() && entries_.back().first >= position)
    throw std::logic_error("segment records are appended in order of position");
  entries_.emplace_back(position, record);
}

void SegmentTable::Add(int position, const SegmentRecord& record) {
  SegmentRecord kept;
  for (auto [from, to] : {std::pair{&record.index, &kept.index}, {&record.currentText, &kept.currentText},
                          {&record.kind, &kept.kind}, {&record.targetText, &kept.targetText},
                          {&record.variant, &kept.variant}, {&record.mark, &kept.mark},
                          {&record.bookmarkName, &kept.bookmarkName}})
    *to = Keep(*from);
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), position, BeforePosition);
  if (at != entries_.end() && at->first == position) at->second = kept;
  else entries_.emplace(at, position, kept);
}

}  // namespace params
