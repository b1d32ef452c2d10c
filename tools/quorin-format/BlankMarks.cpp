#include "tools/quorin-format/BlankMarks.h"

#include <algorithm>
#include <utility>

#include "engine/ResolvePlacementTarget.h"

namespace tools {
namespace {

constexpr std::u16string_view kBlankMark = u"s";

using Reference = std::pair<std::u16string, std::u16string>;  // kind, position

std::vector<Reference> ReferencesOf(const params::PlacementSettings& rules) {
  std::vector<Reference> references;
  for (const auto& rule : rules.pageBreakRules) references.emplace_back(rule.kind, rule.position);
  for (const auto& rule : rules.keepTogetherRules) {
    references.emplace_back(rule.first.kind, rule.first.position);
    references.emplace_back(rule.last.kind, rule.last.position);
  }
  const auto& note = rules.blankPageNote;
  references.emplace_back(note.firstKind, note.firstPosition);
  references.emplace_back(note.secondKind, note.secondPosition);
  const auto& fit = rules.fitSettings;
  references.emplace_back(fit.targetAKind, fit.targetAPosition);
  references.emplace_back(fit.targetBKind, fit.targetBPosition);
  return references;
}

bool IsBlank(const Segment& segment) { return segment.mark == kBlankMark && segment.targetText.empty(); }

// What resolving a rule reads of the segments: kind, variant and mark (none on blank paragraphs
// when `blanksUnmarked`). The records view `segments`.
params::SegmentTable Skeleton(const std::vector<Segment>& segments, bool blanksUnmarked) {
  params::SegmentTable table;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& segment = segments[i];
    const bool unmarked = blanksUnmarked && IsBlank(segment);
    table.Append(static_cast<int>(i), {.kind = segment.kind, .variant = segment.variant,
                                       .mark = unmarked ? std::u16string_view() : segment.mark});
  }
  return table;
}

// The position of the record each reference lands on (-1: none).
std::vector<int> Targets(const params::SegmentTable& table, const std::vector<Reference>& references) {
  std::vector<int> targets;
  for (const auto& [kind, position] : references) {
    const params::SegmentRecord* record = engine::PlacementTargetRecord(table, kind, position);
    const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return &e.second == record; });
    targets.push_back(entry == table.end() ? -1 : entry->first);
  }
  return targets;
}

bool KeptAsItStands(const Segment& segment) { return segment.mark == u"t" || segment.mark == u"p"; }

}  // namespace

void DropNeedlessBlankMarks(std::vector<Segment>& segments, const params::PlacementSettings& rules) {
  if (std::any_of(segments.begin(), segments.end(), KeptAsItStands)) return;
  const std::vector<Reference> references = ReferencesOf(rules);
  const auto wanted = Targets(Skeleton(segments, false), references);
  if (Targets(Skeleton(segments, true), references) != wanted) return;
  for (auto& segment : segments)
    if (IsBlank(segment)) segment.mark = {};
}

}  // namespace tools
