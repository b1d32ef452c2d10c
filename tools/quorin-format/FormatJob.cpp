#include "tools/quorin-format/FormatJob.h"

#include <string>

#include "params/InvalidArgument.h"
#include "tools/quorin-format/EditNotes.h"
#include "tools/quorin-format/ParagraphTexts.h"
#include "tools/quorin-format/ClerkNote.h"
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
  for (const auto& note : notes) {
    summary.warnings.push_back("not kept: " + note);
    summary.notes.push_back(messages::Say("note.unkept", note));
  }
  for (const auto& said : EditNotesOf(view)) {
    summary.warnings.push_back(messages::Text(said, messages::Language::English));
    summary.notes.push_back(said);
  }
  for (const auto& message : formatted.messages) {
    const messages::Said said = messages::Say("run.message-box", unicode::ToUtf8(message));
    summary.warnings.push_back(messages::Text(said, messages::Language::English));
    summary.notes.push_back(said);
  }
  return summary;
}

}  // namespace

std::vector<messages::Said> KindWarnings(const SegmentPlan& plan, const RunParameters& parameters, bool strict) {
  auto warnings = UndefinedKindWarnings(plan.segments, parameters.styleinfo);
  if (!strict || warnings.empty()) return warnings;
  std::string refusal;
  for (const auto& said : warnings) refusal += (refusal.empty() ? "" : "; ") + messages::Text(said);
  throw BadInput(messages::Say("segments.strict", refusal));
}

std::vector<std::string> NoteLines(const RunSummary& summary, messages::Language language) {
  std::vector<std::string> lines;
  for (const auto& said : summary.notes)
    lines.push_back(messages::Text(said.id == "note.unkept" ? ClerkNoteOf(said.values[0], language) : said, language));
  return lines;
}

FormatJob RunFormatJob(const docmodel::docx::WordFile& source, const std::optional<std::u16string>& seginfo,
                       const RunParameters& parameters, docmodel::HostProfile host, bool strict,
                       std::optional<std::chrono::steady_clock::time_point> deadline) {
  SegmentPlan plan = PlanSegments(ParagraphTexts(source.content), seginfo, parameters.otherinfo);
  const std::vector<messages::Said> kindWarnings = KindWarnings(plan, parameters, strict);
  // The run keeps the deciding anchor tracked (zero lines of room: its pages stay), so that the
  // deciding page is known.
  const std::optional<int> anchor = DecidingAnchor(source.content, plan.seginfo, parameters.otherinfo);
  std::optional<docmodel::RoomAdjustment> tracked;
  if (anchor) tracked = docmodel::RoomAdjustment{0, *anchor};
  FormattedDocument formatted = FormatDocument(source.content, plan.seginfo, parameters, host, deadline, tracked);
  const docmodel::DocumentView view = formatted.wordProcessor->View(formatted.document);
  const PageDecisions decisions = PageDecisionsOf(view, parameters, plan);
  RunSummary summary = Summarise(formatted, decisions, source.notes);
  for (auto said = kindWarnings.rbegin(); said != kindWarnings.rend(); ++said) {
    summary.warnings.insert(summary.warnings.begin(), messages::Text(*said, messages::Language::English));
    summary.notes.insert(summary.notes.begin(), *said);
  }
  if (anchor)
    summary.closeDecisions = FindCloseDecisions(source.content, plan, parameters, host, *anchor, decisions,
                                                view.RoomAnchorPage().value_or(0), deadline);
  return {std::move(plan), std::move(formatted), std::move(summary)};
}

}  // namespace tools
