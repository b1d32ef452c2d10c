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

// What resolving a rule reads of the segments: kind, variant and mark.
params::SegmentTable Skeleton(const std::vector<Segment>& segments) {
  params::SegmentTable table;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    auto& record = table[static_cast<int>(i)];
    record.kind = segments[i].kind;
    record.variant = segments[i].variant;
    record.mark = segments[i].mark;
  }
  return table;
}

// The record each reference lands on (null: none).
std::vector<const params::SegmentRecord*> Targets(const params::SegmentTable& table,
                                                  const std::vector<Reference>& references) {
  std::vector<const params::SegmentRecord*> targets;
  for (const auto& [kind, position] : references) targets.push_back(engine::PlacementTargetRecord(table, kind, position));
  return targets;
}

bool IsBlank(const Segment& segment) { return segment.mark == kBlankMark && segment.targetText.empty(); }

bool KeptAsItStands(const Segment& segment) { return segment.mark == u"t" || segment.mark == u"p"; }

}  // namespace

void DropNeedlessBlankMarks(std::vector<Segment>& segments, const params::PlacementSettings& rules) {
  if (std::any_of(segments.begin(), segments.end(), KeptAsItStands)) return;
  const std::vector<Reference> references = ReferencesOf(rules);
  params::SegmentTable table = Skeleton(segments);
  const auto wanted = Targets(table, references);
  for (std::size_t i = 0; i < segments.size(); ++i)
    if (IsBlank(segments[i])) table[static_cast<int>(i)].mark.clear();
  if (Targets(table, references) != wanted) return;
  for (auto& segment : segments)
    if (IsBlank(segment)) segment.mark.clear();
}

}  // namespace tools
