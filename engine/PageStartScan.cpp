#include "engine/PageStartScan.h"

#include "automation/WordDispIds.h"
#include "engine/CountTrailingBlankParagraphs.h"
#include "engine/DocumentRange.h"
#include "engine/ResolvePlacementTarget.h"
#include "params/TextConventions.h"

namespace engine {
namespace {

using automation::Variant;
using std::int32_t;

constexpr int32_t kPrintLayout = 3;
constexpr int32_t kStatisticPages = 2;
constexpr int32_t kGoToPage = 1;
constexpr int32_t kGoToNext = 2;
constexpr int32_t kGoToPrevious = 3;

int32_t TextEnd(const AutomationObject& bookmark) {
  const auto range = bookmark.Get<AutomationObject>(automation::disp::bookmark::Range);
  return range.Get<int32_t>(automation::disp::range::End) -
         CountTrailingBlankParagraphs(range.Get<std::u16string>(automation::disp::range::Text));
}

AutomationObject ApplicationOf(HostKind kind, const AutomationObject& document) {
  return document.Get<AutomationObject>(kind == HostKind::Primary ? automation::disp::document::PrimaryApplication
                                                                  : automation::disp::document::Application);
}

int32_t PageCount(HostKind kind, const AutomationObject& document) {
  if (kind == HostKind::Primary)  // footnotes and endnotes not included
    return document.Call<int32_t>(automation::disp::document::ComputeStatistics,
                                  {Variant::I4(kStatisticPages), Variant::ByRef(Variant::I4(0))});
  return document.Get<AutomationObject>(automation::disp::document::ActiveWindow)
      .Get<AutomationObject>(automation::disp::window::ActivePane)
      .Get<AutomationObject>(automation::disp::pane::Pages)
      .Get<int32_t>(automation::disp::pages::Count);
}

AutomationObject GoToPage(HostKind kind, const AutomationObject& selection, int32_t which, int32_t page) {
  return selection.Call<AutomationObject>(
      automation::disp::selection::GoTo,
      {automation::IntegerArgument(kind, kGoToPage), automation::IntegerArgument(kind, which),
       automation::IntegerArgument(kind, 1), automation::TextArgument(kind, params::DecimalText(page))});
}

// The offset of page `page`'s first character. The last page is reached in two moves naming it,
// one back and one forward; the start is read from the second.
int32_t PageStart(HostKind kind, const AutomationObject& selection, int32_t page, int32_t pageCount) {
  if (page == 1) return 0;
  if (page == pageCount) GoToPage(kind, selection, kGoToPrevious, page);
  const int32_t which = page == pageCount ? kGoToNext : kGoToPrevious;
  return GoToPage(kind, selection, which, page).Get<int32_t>(automation::disp::range::Start);
}

}  // namespace

void ShowPrintLayout(const AutomationObject& document) {
  const auto view = document.Get<AutomationObject>(automation::disp::document::ActiveWindow)
                        .Get<AutomationObject>(automation::disp::window::View);
  if (view.Get<int32_t>(automation::disp::view::Type) != kPrintLayout)
    view.Put(automation::disp::view::Type, Variant::I4(kPrintLayout));
  view.Put(automation::disp::view::DisplayOption11, Variant::Bool(false));
}

std::optional<TargetEnds> FindTargetEnds(const AutomationObject& document, const params::SegmentTable& segments,
                                         const std::u16string& kindA, const std::u16string& positionA,
                                         const std::u16string& kindB, const std::u16string& positionB) {
  const auto bookmarks = document.Get<AutomationObject>(automation::disp::document::Bookmarks);
  const auto a = ResolvePlacementTarget(bookmarks, segments, kindA, positionA);
  if (a.Empty()) return std::nullopt;
  TargetEnds ends;
  ends.a = TextEnd(a);
  const auto b = ResolvePlacementTarget(bookmarks, segments, kindB, positionB);
  if (b.Empty()) return std::nullopt;
  ends.b = TextEnd(b);
  return ends;
}

bool PageStartScan(HostKind kind, const AutomationObject& document, TargetEnds ends) {
  const auto application = ApplicationOf(kind, document);
  application.Get<AutomationObject>(automation::disp::application::Selection);  // an application without one fails here
  const auto contentEnd =
      document.Get<AutomationObject>(automation::disp::document::Content).Get<int32_t>(automation::disp::range::End);
  const auto pageCount = PageCount(kind, document);
  DocumentRange(kind, document, contentEnd - 1, contentEnd).Call(automation::disp::range::Select);
  const auto selection = application.Get<AutomationObject>(automation::disp::application::Selection);

  int32_t nextStart = contentEnd;
  for (int32_t page = pageCount; page >= 1; --page) {
    const auto start = PageStart(kind, selection, page, pageCount);
    if (start <= ends.b && ends.b <= nextStart && ends.a < start) return true;
    nextStart = start;
  }
  return false;
}

}  // namespace engine
