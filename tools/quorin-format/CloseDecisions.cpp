#include "tools/quorin-format/CloseDecisions.h"

#include <exception>

#include "engine/ResolvePlacementTarget.h"
#include "params/ParsePlacementRules.h"
#include "params/ParseSegmentList.h"
#include "params/PlacementSettings.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

// The segment the decisions are measured from: the note's target A, else the fitting's.
std::optional<int> DecidingSegment(const std::u16string& seginfo, const std::u16string& otherinfo) {
  params::SegmentTable segments;
  params::PlacementSettings settings;
  try {
    params::ParseSegmentList(seginfo, segments);
    params::ParsePlacementRules(otherinfo, settings);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const params::SegmentRecord* target = nullptr;
  if (!settings.blankPageNote.firstKind.empty())
    target = engine::PlacementTargetRecord(segments, settings.blankPageNote.firstKind, settings.blankPageNote.firstPosition);
  else if (!settings.fitSettings.topMarginPair.empty() && !settings.fitSettings.targetAKind.empty())
    target = engine::PlacementTargetRecord(segments, settings.fitSettings.targetAKind, settings.fitSettings.targetAPosition);
  for (const auto& [position, record] : segments)
    if (&record == target) return position;
  return std::nullopt;
}

// The decisions of one more run, the page holding `anchor` given `lines` more lines of room; none
// when that run fails.
std::optional<PageDecisions> DecisionsWithRoom(const docmodel::DocumentContent& content, const SegmentPlan& plan,
                                               const RunParameters& parameters, docmodel::HostProfile host, int anchor,
                                               int lines, std::optional<Deadline> deadline) {
  try {
    const FormattedDocument formatted =
        FormatDocument(content, plan.seginfo, parameters, host, deadline, docmodel::RoomAdjustment{lines, anchor});
    return PageDecisionsOf(formatted.wordProcessor->View(formatted.document), parameters, plan);
  } catch (const RunFailed&) {
    // Bad input would have failed the run itself; a run stopped at the deadline says nothing of the pages.
    if (deadline && std::chrono::steady_clock::now() >= *deadline) throw;
    return std::nullopt;
  }
}

}  // namespace

messages::Said SayCloseDecision(const CloseDecision& decision) {
  const std::string what = decision.kind == CloseDecision::Kind::BlankPageNote ? "note" : "fitting";
  const std::string room = decision.more && decision.less ? "either" : decision.more ? "more" : "less";
  return messages::Say("close." + what + "." + room, std::to_string(decision.page));
}

std::string KindName(CloseDecision::Kind kind) {
  return kind == CloseDecision::Kind::BlankPageNote ? "blank-page note" : "tightening";
}

std::optional<int> DecidingAnchor(const docmodel::DocumentContent& content, const std::u16string& seginfo,
                                  const std::u16string& otherinfo) {
  const std::optional<int> segment = DecidingSegment(seginfo, otherinfo);
  // Record k describes paragraph k + 1; the anchor is that paragraph's mark, just behind its text.
  if (!segment || *segment < 0 || static_cast<std::size_t>(*segment) >= content.paragraphs.size()) return std::nullopt;
  int offset = 0;
  for (int k = 0; k < *segment; ++k) offset += static_cast<int>(content.paragraphs[k].text.size()) + 1;
  return offset + static_cast<int>(content.paragraphs[*segment].text.size());
}

std::vector<CloseDecision> FindCloseDecisions(const docmodel::DocumentContent& content, const SegmentPlan& plan,
                                              const RunParameters& parameters, docmodel::HostProfile host, int anchor,
                                              const PageDecisions& taken, int page, std::optional<Deadline> deadline) {
  const std::optional<PageDecisions> more = DecisionsWithRoom(content, plan, parameters, host, anchor, 1, deadline);
  const std::optional<PageDecisions> less = DecisionsWithRoom(content, plan, parameters, host, anchor, -1, deadline);
  // A run that fails took a fitting stage the run did not (a pair it never read); its note says nothing.
  const auto noteTurns = [&](const auto& run) { return run && run->notePage != taken.notePage; };
  const auto fittingTurns = [&](const auto& run) { return !run || run->tightening != taken.tightening; };
  std::vector<CloseDecision> close;
  if (noteTurns(more) || noteTurns(less))
    close.push_back({CloseDecision::Kind::BlankPageNote, page, noteTurns(more), noteTurns(less)});
  if (fittingTurns(more) || fittingTurns(less))
    close.push_back({CloseDecision::Kind::Tightening, page, fittingTurns(more), fittingTurns(less)});
  return close;
}

}  // namespace tools
