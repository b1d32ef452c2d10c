#pragma once
// A sequence with a movable gap: replacing items costs the distance the gap moves to the place
// of the edit, not the length of the sequence. Stories edit near where they edited last (walks
// over the paragraphs, forwards or backwards), so a walk that adds or removes paragraphs stays
// linear.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace docmodel {

template <class T> class GapVector {
 public:
  std::size_t size() const { return items_.size() - Gap(); }
  T& operator[](std::size_t i) { return items_[Physical(i)]; }
  const T& operator[](std::size_t i) const { return items_[Physical(i)]; }

  // Replaces the whole content.
  void Assign(std::vector<T> items) {
    items_ = std::move(items);
    gapStart_ = gapEnd_ = items_.size();
  }

  // Replaces the `removed` items from `at` on by `added` (moved in; `added` is left moved-from).
  void Replace(std::size_t at, std::size_t removed, std::vector<T>& added) {
    MoveGapTo(at);
    for (std::size_t k = 0; k < removed; ++k) items_[gapEnd_ + k] = T{};
    gapEnd_ += removed;
    Widen(added.size());
    for (auto& item : added) items_[gapStart_++] = std::move(item);
  }

 private:
  std::size_t Gap() const { return gapEnd_ - gapStart_; }
  std::size_t Physical(std::size_t i) const { return i < gapStart_ ? i : i + Gap(); }

  void MoveGapTo(std::size_t at) {
    while (gapStart_ > at) items_[--gapEnd_] = std::move(items_[--gapStart_]);
    while (gapStart_ < at) items_[gapStart_++] = std::move(items_[gapEnd_++]);
  }

  // Makes the gap hold at least `needed` items; grows by half the size, so growth is amortised.
  void Widen(std::size_t needed) {
    if (Gap() >= needed) return;
    const std::size_t gap = std::max(needed, items_.size() / 2 + 16);
    std::vector<T> grown(items_.size() - Gap() + gap);
    std::move(items_.begin(), items_.begin() + static_cast<long>(gapStart_), grown.begin());
    std::move(items_.begin() + static_cast<long>(gapEnd_), items_.end(), grown.begin() + static_cast<long>(gapStart_ + gap));
    items_ = std::move(grown);
    gapEnd_ = gapStart_ + gap;
  }

  std::vector<T> items_;
  std::size_t gapStart_ = 0, gapEnd_ = 0;  // items_[gapStart_, gapEnd_) hold no items
};

}  // namespace docmodel
