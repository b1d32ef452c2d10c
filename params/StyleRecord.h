#pragma once
// The style parameters of one segment kind, kept as text and converted where they are used.

#include <array>
#include <map>
#include <string>

namespace params {

struct StyleRecord {
  std::u16string kind;
  std::array<std::u16string, 23> fontPart;       // slot = position in the font list
  std::array<std::u16string, 26> paragraphPart;  // slots by the paragraph position map
  std::array<std::u16string, 9> spacingPart;     // blank paragraphs around the segment, by variant
};

// Kind (exact text) to its record. Lookup of an absent kind inserts and returns an empty record,
// so the engine works on a copy.
class StyleTable {
 public:
  // The record of `kind`, created empty (kind set, every value "") when absent.
  StyleRecord& Lookup(const std::u16string& kind);
  // The record of `kind`, or null when absent; never inserts.
  const StyleRecord* Find(const std::u16string& kind) const;
  bool Contains(const std::u16string& kind) const { return records_.count(kind) != 0; }
  void Store(StyleRecord record) { records_[record.kind] = std::move(record); }
  void Clear() { records_.clear(); }
  std::size_t Size() const { return records_.size(); }
  const std::map<std::u16string, StyleRecord>& Records() const { return records_; }

 private:
  std::map<std::u16string, StyleRecord> records_;
};

}  // namespace params
