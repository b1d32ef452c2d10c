#include "tools/quorin-format/PageDecisions.h"

#include <algorithm>
#include <map>

#include "params/PageRecord.h"
#include "params/ParsePageParameters.h"
#include "params/ParsePlacementRules.h"
#include "params/ParseStyleList.h"
#include "params/StyleRecord.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

// The page of the last paragraph holding exactly `text` (the note goes in near the end); 0 when none does.
int PageOfParagraph(const docmodel::DocumentView& view, const std::u16string& text) {
  if (text.empty()) return 0;
  const std::u16string story = u"\r" + view.Text();
  const std::size_t at = story.rfind(u"\r" + text + u"\r");
  if (at == std::u16string::npos) return 0;
  const auto number = std::count(story.begin(), story.begin() + static_cast<std::ptrdiff_t>(at) + 1, u'\r');
  return view.Paragraph(static_cast<int>(number)).page;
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

}  // namespace

PageDecisions PageDecisionsOf(const docmodel::DocumentView& view, const RunParameters& parameters, const SegmentPlan& plan) {
  PageDecisions decisions;
  decisions.notePage = PageOfParagraph(view, NoteTextOf(parameters.otherinfo));
  if (DateBlanksRemoved(view, plan, parameters.styleinfo)) decisions.tightening.push_back("date lines");
  if (MarginsNarrowed(view, parameters.pageinfo)) decisions.tightening.push_back("margins");
  if (LineSpacingLowered(view)) decisions.tightening.push_back("line spacing");
  return decisions;
}

std::u16string NoteTextOf(const std::u16string& otherinfo) {
  params::PlacementSettings settings;
  params::ParsePlacementRules(otherinfo, settings);
  return settings.blankPageNote.firstKind.empty() ? u"" : settings.blankPageNote.noteText;
}

}  // namespace tools
