#include "engine/InsertBlankPageNote.h"

#include "automation/WordDispIds.h"
#include "engine/DocumentRange.h"
#include "engine/PageStartScan.h"

namespace engine {
namespace {

using automation::Variant;
using std::int32_t;

constexpr float kNoteSize = 16.0f;
constexpr int32_t kAlignLeft = 0;

int32_t ContentEnd(const AutomationObject& document) {
  return document.Get<AutomationObject>(automation::disp::document::Content).Get<int32_t>(automation::disp::range::End);
}

// Writes `text` as a paragraph of its own at `at` and returns the range of that paragraph. At the
// end of the content the text goes in with InsertAfter, as nothing can follow the final mark.
AutomationObject WriteNoteParagraph(HostKind kind, const AutomationObject& document, int32_t at,
                                    const std::u16string& text) {
  const std::u16string paragraph = u"\r" + text;
  const auto end = ContentEnd(document);
  if (at == end - 1) {
    DocumentRange(kind, document, at, at).Call(automation::disp::range::InsertAfter, {Variant::Text(paragraph)});
    return DocumentRange(kind, document, at + 1, ContentEnd(document));
  }
  if (at == end) {
    DocumentRange(kind, document, at - 1, at - 1).Call(automation::disp::range::InsertAfter, {Variant::Text(paragraph)});
    return DocumentRange(kind, document, at, ContentEnd(document));
  }
  const auto written = DocumentRange(kind, document, at, at);
  written.Put(automation::disp::range::Text, Variant::Text(paragraph + u"\r"));
  return DocumentRange(kind, document, at + 1, written.Get<int32_t>(automation::disp::range::End));
}

}  // namespace

void InsertBlankPageNote(HostKind kind, AutomationObject document, const params::SegmentTable& segments,
                         const params::BlankPageNote& note) {
  ShowPrintLayout(document);
  if (note.firstKind.empty()) return;
  const auto ends = FindTargetEnds(document, segments, note.firstKind, note.firstPosition, note.secondKind,
                                   note.secondPosition);
  if (!ends || !PageStartScan(kind, document, *ends)) return;

  const auto noteRange = WriteNoteParagraph(kind, document, ends->b, note.noteText);
  noteRange.Get<AutomationObject>(automation::disp::range::Font).Put(automation::disp::font::Size, Variant::Float(kNoteSize));
  noteRange.Get<AutomationObject>(automation::disp::range::ParagraphFormat)
      .Put(automation::disp::paragraphFormat::Alignment, Variant::I4(kAlignLeft));
}

}  // namespace engine
