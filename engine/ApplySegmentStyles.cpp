#include "engine/ApplySegmentStyles.h"

#include <map>
#include <optional>

#include "automation/WordDispIds.h"
#include "engine/CountLeadingMarks.h"
#include "engine/DefineSegmentStyle.h"
#include "engine/DocumentRange.h"
#include "params/SegmentName.h"
#include "params/TextConventions.h"

namespace engine {
namespace {

using automation::Variant;
using std::int32_t;

constexpr int32_t kOn = -1;
constexpr float kFallbackBodySize = 12.0f;       // set before the style on Fallback hosts
constexpr float kFallbackBlankAfterSize = 32.0f;  // Fallback's empty paragraphs after a segment
constexpr float kPointsPerFitCharacter = 16.0f;

// The styles created in this call, by name, with the spacing their definition gave.
using StyleCache = std::map<std::u16string, SegmentSpacing>;

// The segment of a bookmark that is to be styled: a segment name not marked "t" or "p".
std::optional<params::SegmentName> SegmentToStyle(const std::u16string& bookmarkName) {
  auto segment = params::ReadSegmentName(bookmarkName);
  if (segment && (segment->mark == u"p" || segment->mark == u"t")) return std::nullopt;
  return segment;
}

namespace pf = automation::disp::paragraphFormat;

bool IsOn(const AutomationObject& format, automation::DispId flag) { return format.Get<int32_t>(flag) == kOn; }
void SetFlag(const AutomationObject& format, automation::DispId flag, int32_t value) {
  format.Put(flag, Variant::I4(value));
}

AutomationObject FormatOf(const AutomationObject& paragraph) {
  return paragraph.Get<AutomationObject>(automation::disp::paragraph::Format);
}

AutomationObject ParagraphOf(const AutomationObject& paragraphs, int32_t number) {
  return paragraphs.Call<AutomationObject>(automation::disp::paragraphs::Item, {Variant::I4(number)});
}

bool IsEmptyParagraph(const AutomationObject& paragraph) {
  return paragraph.Get<AutomationObject>(automation::disp::paragraph::Range).Get<std::u16string>(automation::disp::range::Text) ==
         u"\r";
}

void SetFontSize(const AutomationObject& range, float size) {
  range.Get<AutomationObject>(automation::disp::range::Font).Put(automation::disp::font::Size, Variant::Float(size));
}

// The flags of the segment's paragraphs, read before the style replaces them.
struct CarriedFlags {
  bool rangeKeepWithNext = false;
  bool firstKeepWithNext = false;
  bool pageBreak = false;
};

CarriedFlags ReadFlags(const AutomationObject& rangeFormat, const AutomationObject& range) {
  CarriedFlags flags;
  flags.rangeKeepWithNext = IsOn(rangeFormat, pf::KeepWithNext);
  const bool rangePageBreak = IsOn(rangeFormat, pf::PageBreakBefore);
  const auto firstFormat = FormatOf(ParagraphOf(range.Get<AutomationObject>(automation::disp::range::Paragraphs), 1));
  flags.firstKeepWithNext = IsOn(firstFormat, pf::KeepWithNext);
  // Both values are read, whatever the range's says.
  const bool firstPageBreak = IsOn(firstFormat, pf::PageBreakBefore);
  flags.pageBreak = rangePageBreak || firstPageBreak;
  return flags;
}

// The style goes on the segment without its leading empty paragraphs.
void SetStyle(HostKind kind, const AutomationObject& document, const AutomationObject& range, int32_t leadingMarks,
              const std::u16string& styleName) {
  auto target = range;
  if (leadingMarks > 0) {
    const auto start = range.Get<int32_t>(automation::disp::range::Start);
    const auto end = range.Get<int32_t>(automation::disp::range::End);
    target = DocumentRange(kind, document, start + leadingMarks, end);
  }
  if (kind == HostKind::Fallback) SetFontSize(target, kFallbackBodySize);
  target.Put(automation::disp::range::Style, Variant::Text(styleName));
}

// The page break goes to the segment's first paragraph that is not empty.
void RestorePageBreak(const AutomationObject& range) {
  const auto paragraphs = range.Get<AutomationObject>(automation::disp::range::Paragraphs);
  for (int32_t k = 1; k <= paragraphs.Get<int32_t>(automation::disp::paragraphs::Count); ++k) {
    const auto paragraph = ParagraphOf(paragraphs, k);
    if (IsEmptyParagraph(paragraph)) continue;
    SetFlag(FormatOf(paragraph), pf::PageBreakBefore, kOn);
    return;
  }
}

void RestoreKeepWithNext(const AutomationObject& range, const AutomationObject& rangeFormat,
                         const CarriedFlags& flags) {
  if (flags.rangeKeepWithNext) {
    SetFlag(rangeFormat, pf::KeepWithNext, kOn);
  } else if (flags.firstKeepWithNext) {
    // Only the empty paragraphs before the segment's last paragraph keep with the next one.
    const auto paragraphs = range.Get<AutomationObject>(automation::disp::range::Paragraphs);
    for (int32_t k = 1; k < paragraphs.Get<int32_t>(automation::disp::paragraphs::Count); ++k) {
      const auto paragraph = ParagraphOf(paragraphs, k);
      if (IsEmptyParagraph(paragraph)) SetFlag(FormatOf(paragraph), pf::KeepWithNext, kOn);
    }
  }
}

// Inserts the empty paragraphs before the segment. Fallback moves `range` back onto the segment text.
void InsertBlanksBefore(HostKind kind, const AutomationObject& document, AutomationObject& range,
                        const AutomationObject& rangeFormat, const SegmentSpacing& spacing, int32_t leadingMarks,
                        const CarriedFlags& flags) {
  const std::u16string marks(static_cast<std::size_t>(spacing.blankBefore), u'\r');
  const int32_t shift = leadingMarks > 0 ? leadingMarks : 0;
  AutomationObject blanks;
  if (kind == HostKind::Primary) {
    range.Call(automation::disp::range::InsertBefore, {Variant::Text(marks)});  // the range grows over them
    const auto start = range.Get<int32_t>(automation::disp::range::Start);
    const auto startAgain = range.Get<int32_t>(automation::disp::range::Start);
    blanks = DocumentRange(kind, document, start + shift, startAgain + spacing.blankBefore + shift);
  } else {
    const auto start = range.Get<int32_t>(automation::disp::range::Start);
    const auto end = range.Get<int32_t>(automation::disp::range::End);
    range.Call(automation::disp::range::InsertBefore, {Variant::Text(marks)});
    range = DocumentRange(kind, document, start + spacing.blankBefore, end + spacing.blankBefore);
    blanks = DocumentRange(kind, document, start + shift, start + spacing.blankBefore + shift);
  }
  SetFontSize(blanks, spacing.blankFontSize);
  if (flags.firstKeepWithNext) SetFlag(rangeFormat, pf::KeepWithNext, kOn);
}

void InsertBlanksAfter(HostKind kind, const AutomationObject& document, const AutomationObject& range,
                       const AutomationObject& rangeFormat, const SegmentSpacing& spacing, const CarriedFlags& flags) {
  const auto end = range.Get<int32_t>(automation::disp::range::End);
  const auto endAgain = range.Get<int32_t>(automation::disp::range::End);
  const std::u16string marks(static_cast<std::size_t>(spacing.blankAfter), u'\r');
  range.Call(automation::disp::range::InsertAfter, {Variant::Text(marks)});
  const auto blanks = DocumentRange(kind, document, end, endAgain + spacing.blankAfter);
  SetFontSize(blanks, kind == HostKind::Primary ? spacing.blankFontSize : kFallbackBlankAfterSize);
  if (flags.rangeKeepWithNext) {
    SetFlag(rangeFormat, pf::KeepWithNext, kOn);
    if (kind == HostKind::Fallback)
      SetFlag(range.Get<AutomationObject>(automation::disp::range::ParagraphFormat), pf::KeepWithNext, kOn);
  }
  SetFlag(rangeFormat, pf::PageBreakBefore, 0);
}

// Styles the segment of one bookmark, or leaves it alone when it is not one to style.
void StyleBookmark(HostKind kind, const AutomationObject& document, const AutomationObject& bookmark,
                   const params::StyleTable& styles, StyleCache& cache) {
  const auto segment = SegmentToStyle(bookmark.Get<std::u16string>(automation::disp::bookmark::Name));
  auto range = bookmark.Get<AutomationObject>(automation::disp::bookmark::Range);
  if (!segment || range.Get<std::u16string>(automation::disp::range::Text).empty()) return;

  const auto styleName = params::SegmentStyleName(segment->kind, segment->variant);
  auto cached = cache.find(styleName);
  if (cached == cache.end()) {
    const auto* record = styles.Find(segment->kind);
    if (!record) return;
    cached = cache.emplace(styleName, DefineSegmentStyle(kind, document, *record, styleName, segment->variant)).first;
  }
  const SegmentSpacing spacing = cached->second;

  const auto rangeFormat = range.Get<AutomationObject>(automation::disp::range::ParagraphFormat);
  const auto flags = ReadFlags(rangeFormat, range);
  const auto leadingMarks = CountLeadingMarks(range.Get<std::u16string>(automation::disp::range::Text));

  SetStyle(kind, document, range, leadingMarks, styleName);
  if (flags.pageBreak) RestorePageBreak(range);
  RestoreKeepWithNext(range, rangeFormat, flags);
  if (spacing.blankBefore > 0) InsertBlanksBefore(kind, document, range, rangeFormat, spacing, leadingMarks, flags);
  if (spacing.blankAfter > 0) InsertBlanksAfter(kind, document, range, rangeFormat, spacing, flags);
  if (kind == HostKind::Primary && spacing.fitWidth > 0)
    range.Put(automation::disp::range::FitTextWidth, Variant::Float(spacing.fitWidth * kPointsPerFitCharacter));
}

}  // namespace

void ApplySegmentStyles(HostKind kind, AutomationObject document, const params::StyleTable& styles) {
  const auto bookmarks = document.Get<AutomationObject>(automation::disp::document::Bookmarks);
  StyleCache cache;
  // The count is read again after every bookmark.
  for (int32_t i = 1; i <= bookmarks.Get<int32_t>(automation::disp::bookmarks::Count); ++i) {
    document.Call(automation::disp::document::UndoClear);
    const auto bookmark = bookmarks.Call<AutomationObject>(automation::disp::bookmarks::Item, {Variant::I4(i)});
    StyleBookmark(kind, document, bookmark, styles, cache);
  }
}

}  // namespace engine
