#include "engine/ResolvePlacementTarget.h"

#include <optional>
#include <vector>

#include "automation/WordDispIds.h"
#include "params/PlacementSettings.h"

namespace engine {
namespace {

using Records = std::vector<const params::SegmentRecord*>;
using Position = std::optional<std::size_t>;

bool Unmarked(const params::SegmentRecord* record) { return record->mark.empty(); }

// The first record of the kind whose variant is "1" and that is unmarked.
Position FirstOfKind(const Records& records, const std::u16string& kind) {
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i]->kind == kind && records[i]->variant == u"1" && Unmarked(records[i])) return i;
  return std::nullopt;
}

// The nearest unmarked record before the first record of the kind. Position 0 is neither searched
// for the kind nor ever the result.
Position PreviousOfKind(const Records& records, const std::u16string& kind) {
  for (std::size_t i = 1; i < records.size(); ++i) {
    if (records[i]->kind != kind) continue;
    for (std::size_t j = i - 1; j >= 1; --j)
      if (Unmarked(records[j])) return j;
    return std::nullopt;
  }
  return std::nullopt;
}

// The nearest unmarked record after the last record of the kind; when every later record is
// marked, the one right after it; none when the kind's last record is the last record.
Position NextOfKind(const Records& records, const std::u16string& kind) {
  for (std::size_t i = records.size(); i-- > 0;) {
    if (records[i]->kind != kind) continue;
    if (i + 1 == records.size()) return std::nullopt;
    for (std::size_t j = i + 1; j < records.size(); ++j)
      if (Unmarked(records[j])) return j;
    return i + 1;
  }
  return std::nullopt;
}

// The last unmarked record of the kind.
Position LastOfKind(const Records& records, const std::u16string& kind) {
  for (std::size_t i = records.size(); i-- > 0;)
    if (records[i]->kind == kind && Unmarked(records[i])) return i;
  return std::nullopt;
}

Position TargetPosition(const Records& records, const std::u16string& kind, const std::u16string& position) {
  if (position == params::PositionFirst) return FirstOfKind(records, kind);
  if (position == params::PositionPrevious) return PreviousOfKind(records, kind);
  if (position == params::PositionNext) return NextOfKind(records, kind);
  if (position == params::PositionLast) return LastOfKind(records, kind);
  return std::nullopt;
}

}  // namespace

const params::SegmentRecord* PlacementTargetRecord(const params::SegmentTable& segments, const std::u16string& kind,
                                                   const std::u16string& position) {
  Records records;
  records.reserve(segments.size());
  for (const auto& [key, record] : segments) records.push_back(&record);
  const auto target = TargetPosition(records, kind, position);
  return target ? records[*target] : nullptr;
}

AutomationObject ResolvePlacementTarget(const AutomationObject& bookmarks, const params::SegmentTable& segments,
                                        const std::u16string& kind, const std::u16string& position) {
  const params::SegmentRecord* record = PlacementTargetRecord(segments, kind, position);
  if (!record) return {};
  return bookmarks.Call<AutomationObject>(automation::disp::bookmarks::Item,
                                          {automation::Variant::Text(std::u16string(record->bookmarkName))});
}

}  // namespace engine
