#include "engine/TightenLastPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "automation/NarrowToFloat.h"
#include "automation/WordDispIds.h"
#include "engine/CountLeadingMarks.h"
#include "engine/DefineSegmentStyle.h"
#include "engine/DocumentRange.h"
#include "engine/NeedsBlankPageNote.h"
#include "params/RequiredValue.h"
#include "params/SegmentName.h"
#include "params/TextConventions.h"
#include "unicode/Quoted.h"

namespace engine {
namespace {

using automation::Variant;
using std::int32_t;

using PageTest = std::function<bool()>;

constexpr std::u16string_view kDateKind = u"Date";
constexpr int32_t kUnitCharacter = 1;
constexpr int32_t kTopStep = 2;
constexpr double kMarginStep = 2.0;

// A "low_start" pair of the fit settings.
struct Bounds {
  double low = 0;
  double start = 0;
};

Bounds ReadPair(const std::u16string& text, const char* name) {
  const auto values = params::SplitText(text, params::NameJoiner);
  const auto where = [&] { return std::string("otherinfo: fit settings: ") + name + " " + unicode::Quoted(text); };
  return {params::ReadReal(params::RequiredValue(values, 0, 2, where)),
          params::ReadReal(params::RequiredValue(values, 1, 2, where))};
}

// A bound in whole points, truncated and held within the 32-bit range, so that any number of the
// fit settings converts and the stepping below cannot overflow.
std::int64_t WholePoints(double points) {
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  return static_cast<std::int64_t>(std::clamp(std::trunc(points), kLowest, kHighest));
}

// True when `part` occurs in `name` after its first character (the name prefix comes first).
bool NameContains(std::u16string_view name, std::u16string_view part) {
  const auto at = name.find(part);
  return at != std::u16string::npos && at > 0;
}

// Deletes the paragraph mark that opens the bookmark's text, so that one empty paragraph before the
// date goes while the date text and the bookmark stay. False when the text opens with no mark.
bool DeleteLeadingMark(HostKind kind, const AutomationObject& document, const AutomationObject& bookmark) {
  const auto start =
      bookmark.Get<AutomationObject>(automation::disp::bookmark::Range).Get<int32_t>(automation::disp::range::Start);
  const auto first = DocumentRange(kind, document, start, start + 1);
  if (first.Get<std::u16string>(automation::disp::range::Text) != params::ParagraphMark) return false;
  first.Call(automation::disp::range::Delete,
             {automation::IntegerArgument(kind, kUnitCharacter), automation::IntegerArgument(kind, 1)});
  return true;
}

// Stage 1: empty paragraphs in front of every date segment, down to the number kept.
void RemoveDateBlanks(HostKind kind, const AutomationObject& document, const params::FitSettings& settings,
                      const PageTest& needed) {
  const auto bookmarks = document.Get<AutomationObject>(automation::disp::document::Bookmarks);
  const auto kept = params::ReadInteger(settings.dateBlanksKept);
  // The count is read again after every bookmark.
  for (int32_t i = 1; i <= bookmarks.Get<int32_t>(automation::disp::bookmarks::Count); ++i) {
    document.Call(automation::disp::document::UndoClear);
    const auto bookmark = bookmarks.Call<AutomationObject>(automation::disp::bookmarks::Item, {Variant::I4(i)});
    if (!NameContains(bookmark.Get<std::u16string>(automation::disp::bookmark::Name), kDateKind)) continue;
    const auto text = bookmark.Get<AutomationObject>(automation::disp::bookmark::Range).Get<std::u16string>(automation::disp::range::Text);
    // In 64 bits: any kept count of the 32-bit range subtracts without overflow.
    const std::int64_t surplus = std::int64_t{CountLeadingMarks(text)} - kept;
    for (std::int64_t k = 0; k < surplus; ++k)
      if (!DeleteLeadingMark(kind, document, bookmark) || !needed()) break;
  }
}

// Lowers a real margin by one step, not below its bound.
void StepMargin(const AutomationObject& pageSetup, automation::DispId id, double& margin, double low) {
  margin -= kMarginStep;
  if (!(margin > low)) margin = low;
  pageSetup.Put(id, Variant::Float(automation::NarrowToFloat(margin)));
}

// Stage 2: the four margins, two points at a time; the top margin in whole points.
void NarrowMargins(const AutomationObject& document, const params::FitSettings& settings, const PageTest& needed) {
  const auto pageSetup = document.Get<AutomationObject>(automation::disp::document::PageSetup);
  const auto top = ReadPair(settings.topMarginPair, "top margin pair");
  auto bottom = ReadPair(settings.bottomMarginPair, "bottom margin pair");
  auto left = ReadPair(settings.leftMarginPair, "left margin pair");
  auto right = ReadPair(settings.rightMarginPair, "right margin pair");

  auto topMargin = WholePoints(top.start);
  if (!(top.low < topMargin)) return;
  do {
    auto next = topMargin - kTopStep;
    if (next <= top.low) next = WholePoints(top.low);
    // A negative bound that is not whole truncates to a value above itself (-0.5 to 0): the
    // margin then no longer changes, and the stage ends instead of writing it for ever.
    if (next == topMargin) return;
    topMargin = next;
    pageSetup.Put(automation::disp::pageSetup::TopMargin, Variant::Float(static_cast<float>(topMargin)));
    StepMargin(pageSetup, automation::disp::pageSetup::BottomMargin, bottom.start, bottom.low);
    StepMargin(pageSetup, automation::disp::pageSetup::LeftMargin, left.start, left.low);
    StepMargin(pageSetup, automation::disp::pageSetup::RightMargin, right.start, right.low);
  } while (needed() && top.low < topMargin);
}

std::u16string StyleOfBookmark(std::u16string_view name) {
  return params::StyleOfSegmentName(name, [&] { return "otherinfo: fit settings: segment bookmark " + unicode::Quoted(name); });
}

// Stage 3: the line spacing of the chosen segments' styles, one point at a time. The spacing is
// lowered before it is applied, so the last value can lie one point below the bound.
void LowerLineSpacing(const AutomationObject& document, const params::SegmentTable& segments,
                      const params::FitSettings& settings, const PageTest& needed) {
  const auto styles = document.Get<AutomationObject>(automation::disp::document::Styles);
  const auto bounds = ReadPair(settings.lineSpacingPair, "line-spacing pair");
  // With no segment chosen the repetitions write nothing, so the page test cannot change: they
  // are skipped rather than repeated once per point between the pair's values.
  const bool anyChosen = std::any_of(segments.begin(), segments.end(), [&](const auto& entry) {
    return NameContains(entry.second.bookmarkName, settings.lineSpacingSegments);
  });
  if (!anyChosen) return;
  auto spacing = WholePoints(bounds.start);
  if (!(bounds.low <= spacing)) return;
  do {
    --spacing;
    for (const auto& [position, record] : segments) {
      if (!NameContains(record.bookmarkName, settings.lineSpacingSegments)) continue;
      styles.Call<AutomationObject>(automation::disp::styles::Item, {Variant::Text(StyleOfBookmark(record.bookmarkName))})
          .Get<AutomationObject>(automation::disp::style::ParagraphFormat)
          .Put(automation::disp::paragraphFormat::LineSpacing, Variant::Float(static_cast<float>(spacing)));
    }
  } while (needed() && bounds.low <= spacing);
}

}  // namespace

void TightenLastPage(HostKind kind, AutomationObject document, const params::SegmentTable& segments,
                     const params::FitSettings& settings) {
  const PageTest needed = [&] { return NeedsBlankPageNote(kind, document, segments, settings); };
  if (!needed()) return;
  RemoveDateBlanks(kind, document, settings, needed);
  if (!needed()) return;
  NarrowMargins(document, settings, needed);
  if (!needed()) return;
  LowerLineSpacing(document, segments, settings, needed);
}

}  // namespace engine
