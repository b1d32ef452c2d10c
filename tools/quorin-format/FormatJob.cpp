#include "tools/quorin-format/FormatJob.h"

#include <string>

#include "params/InvalidArgument.h"
#include "tools/quorin-format/EditNotes.h"
#include "tools/quorin-format/ParagraphTexts.h"
#include "tools/quorin-format/ToolError.h"
#include "tools/quorin-format/UndefinedKinds.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

RunSummary Summarise(const FormattedDocument& formatted, const PageDecisions& decisions, const docmodel::docx::Notes& notes) {
  const docmodel::DocumentView view = formatted.wordProcessor->View(formatted.document);
  RunSummary summary;
  summary.pages = view.PageCount();
  summary.paragraphs = view.ParagraphCount();
  summary.blankPageNote = decisions.notePage > 0;
  summary.tightening = decisions.tightening;
  for (const auto& note : notes) summary.warnings.push_back("not kept: " + note);
  for (const auto& said : EditNotesOf(view)) summary.warnings.push_back(messages::Text(said));
  for (const auto& message : formatted.messages)
    summary.warnings.push_back("the control showed the message \"" + unicode::ToUtf8(message) + "\"");
  return summary;
}

}  // namespace

std::vector<std::string> KindWarnings(const SegmentPlan& plan, const RunParameters& parameters, bool strict) {
  auto warnings = UndefinedKindWarnings(plan.segments, parameters.styleinfo);
  if (!strict || warnings.empty()) return warnings;
  std::string refusal;
  for (const auto& message : warnings) refusal += (refusal.empty() ? "--strict: " : "; ") + message;
  throw BadInput(refusal);
}

FormatJob RunFormatJob(const docmodel::docx::WordFile& source, const std::optional<std::u16string>& seginfo,
                       const RunParameters& parameters, docmodel::HostProfile host, bool strict,
                       std::optional<std::chrono::steady_clock::time_point> deadline) {
  SegmentPlan plan = PlanSegments(ParagraphTexts(source.content), seginfo, parameters.otherinfo);
  const std::vector<std::string> kindWarnings = KindWarnings(plan, parameters, strict);
  // The run keeps the deciding anchor tracked (zero lines of room: its pages stay), so that the
  // deciding page is known.
  const std::optional<int> anchor = DecidingAnchor(source.content, plan.seginfo, parameters.otherinfo);
  std::optional<docmodel::RoomAdjustment> tracked;
  if (anchor) tracked = docmodel::RoomAdjustment{0, *anchor};
  FormattedDocument formatted = FormatDocument(source.content, plan.seginfo, parameters, host, deadline, tracked);
  const docmodel::DocumentView view = formatted.wordProcessor->View(formatted.document);
  const PageDecisions decisions = PageDecisionsOf(view, parameters, plan);
  RunSummary summary = Summarise(formatted, decisions, source.notes);
  summary.warnings.insert(summary.warnings.begin(), kindWarnings.begin(), kindWarnings.end());
  if (anchor)
    summary.closeDecisions = FindCloseDecisions(source.content, plan, parameters, host, *anchor, decisions,
                                                view.RoomAnchorPage().value_or(0), deadline);
  return {std::move(plan), std::move(formatted), std::move(summary)};
}

}  // namespace tools
