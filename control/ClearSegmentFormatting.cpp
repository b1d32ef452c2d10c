#include "control/ClearSegmentFormatting.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>
#include <string_view>

#include "automation/WordDispIds.h"

namespace control {

namespace {

using automation::AutomationObject;
using automation::HostKind;
using automation::Variant;

constexpr std::array<std::u16string_view, 3> kPrimaryExemptMarks = {u"t", u"p", u"s"};
constexpr std::array<std::u16string_view, 2> kFallbackExemptMarks = {u"t", u"p"};

std::span<const std::u16string_view> ExemptMarks(HostKind host) {
  if (host == HostKind::Primary) return kPrimaryExemptMarks;
  return kFallbackExemptMarks;
}

bool IsExempt(const params::SegmentRecord& record, std::span<const std::u16string_view> marks) {
  return std::find(marks.begin(), marks.end(), record.mark) != marks.end();
}

// Selects `range` and gives the application's selection over it.
AutomationObject Select(const FormattingRun& run, const AutomationObject& range) {
  range.Call(automation::disp::range::Select);
  return run.application.Get<AutomationObject>(automation::disp::application::Selection);
}

void ClearParagraph(const FormattingRun& run, const AutomationObject& range) {
  const auto selection = Select(run, range);
  if (run.host == HostKind::Fallback) {
    selection.Call(automation::disp::selection::ClearFormatting);
    return;
  }
  try {
    selection.Call(automation::disp::selection::ClearFormatting);
  } catch (const std::exception&) {
    // Primary: a paragraph the word processor refuses to clear keeps its formatting.
  }
}

}  // namespace

void ClearSegmentFormatting(const FormattingRun& run, const params::SegmentTable& segments) {
  const auto marks = ExemptMarks(run.host);
  const bool anyExempt = std::any_of(segments.begin(), segments.end(),
                                     [&](const auto& entry) { return IsExempt(entry.second, marks); });
  if (!anyExempt) {
    Select(run, run.document.Get<AutomationObject>(automation::disp::document::Content))
        .Call(automation::disp::selection::ClearFormatting);
    return;
  }
  const auto paragraphs = run.document.Get<AutomationObject>(automation::disp::document::Paragraphs);
  for (auto entry = segments.rbegin(); entry != segments.rend(); ++entry) {
    const auto paragraph = paragraphs.Call<AutomationObject>(automation::disp::paragraphs::Item, {Variant::I4(entry->first + 1)});
    const auto range = paragraph.Get<AutomationObject>(automation::disp::paragraph::Range);
    if (!IsExempt(entry->second, marks)) ClearParagraph(run, range);
  }
}

}  // namespace control
