#pragma once
// One record of the segment list: which part of the judgment paragraph k + 1 is; and the table of
// them that a run reads.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace params {

// The texts are views into the table that holds the record (or into static text).
struct SegmentRecord {
  std::u16string_view index = {};         // field 0: the host's number, used only for the bookmark name
  std::u16string_view currentText = {};   // field 1: the paragraph's text as the host read it
  std::u16string_view kind = {};          // field 2: SegmentKind keyword ("CourtName", "Judge", ...)
  std::u16string_view targetText = {};    // field 3: the text the paragraph is to hold; empty removes it
  std::u16string_view variant = {};       // field 4: StyleVariant "0", "1" or "2"
  std::u16string_view mark = {};          // field 5: "t", "p", "s" or empty
  std::u16string_view bookmarkName = {};  // field 6: computed by the parser
};

// The records by position in the segment list (0, 1, 2, ...; not field 0), in order of position.
// A long document's table is large, so it holds each text once: a parsed list keeps the list
// itself (shared with the caller that passed it) and views into it; other texts (bookmark names,
// records added whole) go into a store of large blocks. Records are small fixed entries in one
// array. Moving a table keeps its views valid; a copy shares the texts.
class SegmentTable {
 public:
  using Entry = std::pair<int, SegmentRecord>;
  using const_iterator = std::vector<Entry>::const_iterator;
  using const_reverse_iterator = std::vector<Entry>::const_reverse_iterator;

  SegmentTable() = default;
  SegmentTable(SegmentTable&&) noexcept = default;
  SegmentTable& operator=(SegmentTable&&) noexcept = default;
  SegmentTable(const SegmentTable& other);
  SegmentTable& operator=(const SegmentTable& other);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const_reverse_iterator rbegin() const { return entries_.rbegin(); }
  const_reverse_iterator rend() const { return entries_.rend(); }
  // The record at `position`; throws std::out_of_range when there is none.
  const SegmentRecord& at(int position) const;

  // Adds (or replaces) the record at `position`, its texts copied into the table.
  void Add(int position, const SegmentRecord& record);

  // For the parser: keeps `source` alive as long as the table, so that records may view it.
  void KeepSource(std::shared_ptr<const std::u16string> source) { sources_.push_back(std::move(source)); }
  // A copy of `text` held by the table.
  std::u16string_view Keep(std::u16string_view text);
  // Appends a record whose texts live as long as the table, behind every position held so far.
  void Append(int position, const SegmentRecord& record);
  // Room for `records` records in all.
  void Reserve(std::size_t records) { entries_.reserve(records); }

 private:
  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<const std::u16string>> sources_;
  std::vector<std::shared_ptr<char16_t[]>> blocks_;  // shared with copies, which never write into them
  std::size_t blockSize_ = 0;  // characters of the last block
  std::size_t blockUsed_ = 0;  // of them taken
};

}  // namespace params
