#include "engine/PrepareSegmentParagraphs.h"

#include <memory>

#include "automation/WordDispIds.h"
#include "engine/DocumentRange.h"

namespace engine {
namespace {

using automation::Variant;

bool KeepsPresentState(const params::SegmentRecord& record) { return record.mark == u"t" || record.mark == u"p"; }

// Range.Delete(unit character, count 1); a whole paragraph's range goes as one unit, mark included.
void DeleteParagraph(HostKind kind, const AutomationObject& range) {
  if (kind == HostKind::Primary) {
    // Both arguments refer to the same variant.
    auto one = std::make_shared<Variant>(Variant::I4(1));
    range.Call(automation::disp::range::Delete, {Variant::Reference(one), Variant::Reference(one)});
  } else {
    range.Call(automation::disp::range::Delete, {Variant::I4(1), Variant::I4(1)});
  }
}

// Resets the paragraph's format, switches its keep-with-next and page break off and writes the
// target text over its text when they differ; the paragraph mark stays.
void RewriteParagraph(HostKind kind, const AutomationObject& document, const AutomationObject& paragraph,
                      const params::SegmentRecord& record) {
  const auto format = paragraph.Get<AutomationObject>(automation::disp::paragraph::Format);
  format.Call(automation::disp::paragraphFormat::Reset);
  format.Put(automation::disp::paragraphFormat::KeepWithNext, Variant::I4(0));
  format.Put(automation::disp::paragraphFormat::PageBreakBefore, Variant::I4(0));
  if (record.targetText == record.currentText) return;
  const auto range = paragraph.Get<AutomationObject>(automation::disp::paragraph::Range);
  const auto start = range.Get<std::int32_t>(automation::disp::range::Start);
  const auto end = range.Get<std::int32_t>(automation::disp::range::End);
  DocumentRange(kind, document, start, end - 1).Put(automation::disp::range::Text, Variant::Text(std::u16string(record.targetText)));
}

}  // namespace

void PrepareSegmentParagraphs(HostKind kind, AutomationObject document, const params::SegmentTable& segments) {
  const auto paragraphs = document.Get<AutomationObject>(automation::disp::document::Paragraphs);
  const auto bookmarks = document.Get<AutomationObject>(automation::disp::document::Bookmarks);
  // Last record first: removing a paragraph never renumbers one still to be visited.
  for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
    const auto& [position, record] = *it;
    const auto paragraph = paragraphs.Call<AutomationObject>(automation::disp::paragraphs::Item, {Variant::I4(position + 1)});
    const auto range = paragraph.Get<AutomationObject>(automation::disp::paragraph::Range);
    if (!KeepsPresentState(record)) {
      if (record.targetText.empty())
        DeleteParagraph(kind, range);
      else
        RewriteParagraph(kind, document, paragraph, record);
    }
    if (!record.targetText.empty())
      bookmarks.Call(automation::disp::bookmarks::Add, {Variant::Text(std::u16string(record.bookmarkName)), range.AsArgument()});
  }
}

}  // namespace engine
