#include "tools/quorin-format/FormatJob.h"

#include <map>
#include <string>

#include "params/InvalidArgument.h"
#include "params/PageRecord.h"
#include "params/ParsePageParameters.h"
#include "params/ParsePlacementRules.h"
#include "params/ParseStyleList.h"
#include "params/StyleRecord.h"
#include "tools/quorin-format/EditNotes.h"
#include "tools/quorin-format/ParagraphTexts.h"
#include "tools/quorin-format/ToolError.h"
#include "tools/quorin-format/UndefinedKinds.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

bool HoldsParagraph(const docmodel::DocumentView& view, const std::u16string& text) {
  if (text.empty()) return false;
  const std::u16string story = u"\r" + view.Text();
  return story.find(u"\r" + text + u"\r") != std::u16string::npos;
}

// The fitting narrows the margins below those the page parameters set; a run that left them
// there did not reach that stage.
bool MarginsNarrowed(const docmodel::DocumentView& view, const std::u16string& pageinfo) {
  params::PageRecord record;
  try {
    params::ParsePageParameters(pageinfo, record);
    const auto setup = view.PageSetup();
    const auto below = [](float now, const std::u16string& set) {
      return !set.empty() && now < std::stod(unicode::ToUtf8(set)) - 0.05;
    };
    return below(setup.topMargin, record.topMargin) || below(setup.bottomMargin, record.bottomMargin) ||
           below(setup.leftMargin, record.leftMargin) || below(setup.rightMargin, record.rightMargin);
  } catch (const std::exception&) {
    return false;  // the run accepted the string; a field it leaves unread says nothing here
  }
}

// The fitting lowers the line spacing of chosen paragraphs below their style's.
bool LineSpacingLowered(const docmodel::DocumentView& view) {
  std::map<std::u16string, float> styleSpacing;
  for (int number = 1; number <= view.ParagraphCount(); ++number) {
    const auto paragraph = view.Paragraph(number);
    auto [at, fresh] = styleSpacing.try_emplace(paragraph.style, paragraph.format.lineSpacing);
    if (fresh)
      if (const auto style = view.Style(paragraph.style)) at->second = style->format.lineSpacing;
    if (paragraph.format.lineSpacing < at->second - 0.05f) return true;
  }
  return false;
}

// Empty paragraphs the style list puts before a segment of `kind` and `variant`; 0 when none.
int BlanksBefore(const params::StyleTable& styles, std::u16string_view kind, std::u16string_view variant) {
  const params::StyleRecord* record = styles.Find(std::u16string(kind));
  const int slot = variant == u"1" ? 0 : variant == u"0" ? 3 : variant == u"2" ? 6 : -1;
  if (!record || slot < 0) return 0;
  try {
    return std::stoi(unicode::ToUtf8(record->spacingPart[slot]));
  } catch (const std::exception&) {
    return 0;
  }
}

// The fitting removes empty paragraphs that the style list put before a date: fewer stand
// before it, in its style, than the list asks.
bool DateBlanksRemoved(const docmodel::DocumentView& view, const SegmentPlan& plan, const std::u16string& styleinfo) {
  params::StyleTable styles;
  try {
    params::ParseStyleList(styleinfo, styles);
  } catch (const std::exception&) {
    return false;
  }
  for (const auto& segment : plan.segments) {
    if (segment.kind != u"Date" || segment.targetText.empty()) continue;
    for (int number = 1; number <= view.ParagraphCount(); ++number) {
      const auto date = view.Paragraph(number);
      if (date.text != segment.targetText) continue;
      int blanks = 0;
      while (number - blanks > 1) {
        const auto before = view.Paragraph(number - blanks - 1);
        if (!before.text.empty() || before.style != date.style) break;
        ++blanks;
      }
      if (blanks < BlanksBefore(styles, segment.kind, segment.variant)) return true;
      break;
    }
  }
  return false;
}

RunSummary Summarise(const FormattedDocument& formatted, const RunParameters& parameters, const SegmentPlan& plan,
                     const docmodel::docx::Notes& notes) {
  const docmodel::DocumentView view = formatted.wordProcessor->View(formatted.document);
  RunSummary summary;
  summary.pages = view.PageCount();
  summary.paragraphs = view.ParagraphCount();
  summary.blankPageNote = HoldsParagraph(view, NoteTextOf(parameters.otherinfo));
  if (DateBlanksRemoved(view, plan, parameters.styleinfo)) summary.tightening.push_back("date lines");
  if (MarginsNarrowed(view, parameters.pageinfo)) summary.tightening.push_back("margins");
  if (LineSpacingLowered(view)) summary.tightening.push_back("line spacing");
  for (const auto& note : notes) summary.warnings.push_back("not kept: " + note);
  for (const auto& said : EditNotesOf(view)) summary.warnings.push_back(messages::Text(said));
  for (const auto& message : formatted.messages)
    summary.warnings.push_back("the control showed the message \"" + unicode::ToUtf8(message) + "\"");
  return summary;
}

}  // namespace

std::u16string NoteTextOf(const std::u16string& otherinfo) {
  params::PlacementSettings settings;
  params::ParsePlacementRules(otherinfo, settings);
  return settings.blankPageNote.firstKind.empty() ? u"" : settings.blankPageNote.noteText;
}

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
  FormattedDocument formatted = FormatDocument(source.content, plan.seginfo, parameters, host, deadline);
  RunSummary summary = Summarise(formatted, parameters, plan, source.notes);
  summary.warnings.insert(summary.warnings.begin(), kindWarnings.begin(), kindWarnings.end());
  return {std::move(plan), std::move(formatted), std::move(summary)};
}

}  // namespace tools
