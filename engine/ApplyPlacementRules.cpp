#include "engine/ApplyPlacementRules.h"

#include "automation/WordDispIds.h"
#include "engine/DocumentRange.h"
#include "engine/ResolvePlacementTarget.h"

namespace engine {
namespace {

using automation::Variant;

constexpr std::int32_t kNotFound = -1;

AutomationObject Resolve(const AutomationObject& bookmarks, const params::SegmentTable& segments,
                         const params::PlacementRule& rule) {
  return ResolvePlacementTarget(bookmarks, segments, rule.kind, rule.position);
}

void BreakPageBefore(const AutomationObject& bookmark) {
  bookmark.Get<AutomationObject>(automation::disp::bookmark::Range)
      .Get<AutomationObject>(automation::disp::range::ParagraphFormat)
      .Put(automation::disp::paragraphFormat::PageBreakBefore, Variant::I4(-1));
}

// Keep-with-next from the start of the first segment to one character before the end of the last.
void KeepTogether(HostKind kind, const AutomationObject& document, const AutomationObject& bookmarks,
                  const params::SegmentTable& segments, const params::KeepTogetherRule& rule) {
  std::int32_t start = kNotFound;
  std::int32_t end = kNotFound;
  if (const auto first = Resolve(bookmarks, segments, rule.first); !first.Empty())
    start = first.Get<AutomationObject>(automation::disp::bookmark::Range).Get<std::int32_t>(automation::disp::range::Start);
  if (const auto last = Resolve(bookmarks, segments, rule.last); !last.Empty())
    end = last.Get<AutomationObject>(automation::disp::bookmark::Range).Get<std::int32_t>(automation::disp::range::End) - 1;
  // Unresolved ends stay -1; a run is applied only when it starts after the document's first
  // character and does not run backwards.
  if (start <= 0 || end <= 0 || start > end) return;
  DocumentRange(kind, document, start, end)
      .Get<AutomationObject>(automation::disp::range::ParagraphFormat)
      .Put(automation::disp::paragraphFormat::KeepWithNext, Variant::I4(-1));
}

}  // namespace

void ApplyPlacementRules(HostKind kind, AutomationObject document, const params::SegmentTable& segments,
                         const params::PlacementSettings& settings) {
  const auto bookmarks = document.Get<AutomationObject>(automation::disp::document::Bookmarks);
  for (const auto& rule : settings.pageBreakRules)
    if (const auto bookmark = Resolve(bookmarks, segments, rule); !bookmark.Empty()) BreakPageBefore(bookmark);
  for (const auto& rule : settings.keepTogetherRules) KeepTogether(kind, document, bookmarks, segments, rule);
}

}  // namespace engine
