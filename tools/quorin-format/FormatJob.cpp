#include "tools/quorin-format/FormatJob.h"

#include <map>
#include <string>

#include "params/InvalidArgument.h"
#include "params/PageRecord.h"
#include "params/ParsePageParameters.h"
#include "params/ParsePlacementRules.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

std::vector<std::u16string> ParagraphTexts(const docmodel::DocumentContent& content) {
  std::vector<std::u16string> texts;
  texts.reserve(content.paragraphs.size());
  for (const auto& paragraph : content.paragraphs) texts.push_back(paragraph.text);
  return texts;
}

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

RunSummary Summarise(const FormattedDocument& formatted, const RunParameters& parameters,
                     const docmodel::docx::Notes& notes) {
  const docmodel::DocumentView view = formatted.wordProcessor->View(formatted.document);
  RunSummary summary;
  summary.pages = view.PageCount();
  summary.paragraphs = view.ParagraphCount();
  summary.blankPageNote = HoldsParagraph(view, NoteTextOf(parameters.otherinfo));
  if (MarginsNarrowed(view, parameters.pageinfo)) summary.tightening.push_back("margins");
  if (LineSpacingLowered(view)) summary.tightening.push_back("line spacing");
  for (const auto& note : notes) summary.warnings.push_back("not kept: " + note);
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

FormatJob RunFormatJob(const docmodel::docx::WordFile& source, const std::optional<std::u16string>& seginfo,
                       const RunParameters& parameters, docmodel::HostProfile host) {
  SegmentPlan plan = PlanSegments(ParagraphTexts(source.content), seginfo);
  FormattedDocument formatted = FormatDocument(source.content, plan.seginfo, parameters, host);
  RunSummary summary = Summarise(formatted, parameters, source.notes);
  return {std::move(plan), std::move(formatted), std::move(summary)};
}

}  // namespace tools
