#include "tools/quorin-format/DocumentPages.h"

#include <algorithm>
#include <stdexcept>

#include "docmodel/objects/DocumentImport.h"
#include "docmodel/objects/WordProcessor.h"
#include "docmodel/text/KeptMarkup.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/ToolError.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

constexpr std::size_t kShownCharacters = 20;

// The paragraph holding story offset `at`: the last one starting at or before it.
int ParagraphAt(const std::vector<int>& starts, int at) {
  const auto after = std::upper_bound(starts.begin(), starts.end(), at);
  return static_cast<int>(std::max<std::ptrdiff_t>(after - starts.begin(), 1));
}

std::vector<int> ParagraphStarts(const docmodel::DocumentView& view) {
  std::vector<int> starts;
  const int count = view.ParagraphCount();
  starts.reserve(static_cast<std::size_t>(count));
  for (int number = 1; number <= count; ++number) starts.push_back(view.Paragraph(number).start);
  return starts;
}

// Up to kShownCharacters from `offset`, never half of a surrogate pair.
std::u16string FirstCharacters(const std::u16string& text, std::size_t offset) {
  std::u16string first = text.substr(offset, kShownCharacters);
  if (!first.empty() && first.back() >= 0xD800 && first.back() <= 0xDBFF) first.pop_back();
  return first;
}

std::u16string Shown(const std::u16string& text) {
  std::u16string shown;
  for (const char16_t c : text) {
    switch (c) {
      case u'\t': shown += u"\\t"; break;
      case docmodel::kObjectCharacter: shown += u"[obj]"; break;
      case u'\v': shown += u"\\v"; break;
      case u'\f': shown += u"\\f"; break;
      default: shown += c;
    }
  }
  return shown;
}

}  // namespace

std::vector<PageStart> PageStartsOf(const docmodel::DocumentView& view, const std::vector<bool>& rowEnds) {
  const std::vector<int> starts = ParagraphStarts(view);
  const int count = static_cast<int>(starts.size());
  const auto isRowEnd = [&](int number) { return number <= static_cast<int>(rowEnds.size()) && rowEnds[static_cast<std::size_t>(number) - 1]; };
  std::vector<int> counted(starts.size() + 1, 0);  // paragraph number -> number without row ends
  for (int number = 1; number <= count; ++number) counted[static_cast<std::size_t>(number)] = counted[static_cast<std::size_t>(number) - 1] + !isRowEnd(number);
  std::vector<PageStart> result;
  for (const docmodel::PageSnapshot& page : view.Pages()) {
    int at = page.lines.empty() ? page.start : page.lines.front().start;
    int paragraph = page.lines.empty() ? ParagraphAt(starts, at) : page.lines.front().paragraph;
    while (isRowEnd(paragraph) && paragraph < count) at = starts[static_cast<std::size_t>(paragraph++)];
    const docmodel::ParagraphSnapshot snapshot = view.Paragraph(paragraph);
    const auto offset = static_cast<std::size_t>(std::clamp(at - snapshot.start, 0, static_cast<int>(snapshot.text.size())));
    result.push_back({.page = page.number,
                      .paragraph = std::max(counted[static_cast<std::size_t>(paragraph)], 1),
                      .offset = static_cast<int>(offset),
                      .text = FirstCharacters(snapshot.text, offset)});
  }
  return result;
}

std::vector<PageStart> ReadDocumentPages(const std::string& path) {
  docmodel::docx::WordFile file = ReadDocument(path);
  std::vector<bool> rowEnds;
  rowEnds.reserve(file.content.paragraphs.size());
  for (const docmodel::ContentParagraph& paragraph : file.content.paragraphs) rowEnds.push_back(paragraph.mark == docmodel::MarkKind::RowEnd);
  docmodel::WordProcessor wordProcessor;
  wordProcessor.Journal().SetRecording(false);
  automation::AutomationObject document;
  try {
    document = docmodel::OpenContent(wordProcessor, file.content);
  } catch (const std::invalid_argument& error) {
    throw BadInput(messages::Say("document.unusable", error.what()));
  }
  std::vector<PageStart> pages = PageStartsOf(wordProcessor.View(document), rowEnds);
  document = {};  // released before the word processor
  return pages;
}

std::string PageLine(const PageStart& start) {
  std::string line = std::to_string(start.page) + '\t' + std::to_string(start.paragraph) + '\t' + std::to_string(start.offset) + '\t';
  return line + unicode::ToUtf8(Shown(start.text));
}

}  // namespace tools
