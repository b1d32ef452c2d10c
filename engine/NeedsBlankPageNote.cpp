#include "engine/NeedsBlankPageNote.h"

#include "engine/PageStartScan.h"

namespace engine {

bool NeedsBlankPageNote(HostKind kind, const AutomationObject& document, const params::SegmentTable& segments,
                        const params::FitSettings& settings) {
  ShowPrintLayout(document);
  if (settings.targetAKind.empty()) return false;
  const auto ends = FindTargetEnds(document, segments, settings.targetAKind, settings.targetAPosition,
                                   settings.targetBKind, settings.targetBPosition);
  return ends && PageStartScan(kind, document, *ends);
}

}  // namespace engine
