#include "docmodel/docx/StoryWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "automation/WordDispIds.h"
#include "docmodel/Properties.h"
#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/ParagraphFormatXml.h"
#include "docmodel/docx/RunFormatXml.h"
#include "unicode/Utf.h"

namespace docmodel::docx {
namespace {

struct BookmarkEvent {
  int offset = 0;
  bool start = true;
  int id = 0;
  std::string name;
  int rank = 0;  // order at one offset
};

// Starts and ends in document order; at one offset, ends before starts so that touching
// bookmarks do not overlap, except the end of an empty bookmark, which follows its start.
std::vector<BookmarkEvent> EventsOf(const std::vector<BookmarkSnapshot>& bookmarks) {
  std::vector<BookmarkEvent> events;
  for (std::size_t i = 0; i < bookmarks.size(); ++i) {
    const auto& b = bookmarks[i];
    events.push_back({b.start, true, static_cast<int>(i), unicode::ToUtf8(b.name), 1});
    events.push_back({b.end, false, static_cast<int>(i), "", b.start == b.end ? 2 : 0});
  }
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
    return a.offset != b.offset ? a.offset < b.offset : a.rank < b.rank;
  });
  return events;
}

void AddEvent(pugi::xml_node parent, const BookmarkEvent& event) {
  pugi::xml_node node = parent.append_child(event.start ? "w:bookmarkStart" : "w:bookmarkEnd");
  node.append_attribute("w:id").set_value(Decimal(event.id).c_str());
  if (event.start) node.append_attribute("w:name").set_value(event.name.c_str());
}

bool Special(char16_t c) { return c == u'\t' || c == u'\v' || c == u'\f'; }

void CheckText(const std::u16string& text, const std::string& where) {
  for (char16_t c : text) {
    if ((c < 0x20 && !Special(c)) || c == 0xFFFE || c == 0xFFFF) {
      char code[8];
      std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
      throw DocxError(where + " holds the control character U+" + code + ", which a Word file cannot hold");
    }
  }
}

class Writer {
 public:
  Writer(pugi::xml_node container, const StoryStyles& styles, int& fitId) : container_(container), styles_(styles), fitId_(fitId) {}

  void Paragraph(const ContentParagraph& p, int start, std::vector<BookmarkEvent>::const_iterator& event,
                 std::vector<BookmarkEvent>::const_iterator end) {
    pugi::xml_node node = container_.append_child("w:p");
    pugi::xml_node pPr = Properties(node, p);
    const std::optional<FitText> fit = p.fitTextWidth > 0 ? std::optional<FitText>({Twips(p.fitTextWidth), ++fitId_}) : std::nullopt;
    const int length = static_cast<int>(p.text.size());
    int at = 0;
    while (at < length || (event != end && event->offset <= start + length)) {
      for (; event != end && event->offset <= start + at; ++event) AddEvent(node, *event);
      if (at >= length) {
        for (; event != end && event->offset <= start + length; ++event) AddEvent(node, *event);
        break;
      }
      int stop = std::min(length, RunEnd(p, at));
      if (event != end) stop = std::min(stop, std::max(at + 1, event->offset - start));
      Run(node, p, at, stop, fit);
      at = stop;
    }
    if (!pPr.first_child()) node.remove_child(pPr);
  }

  void PageNumberParagraph(const ContentParagraph& p, const PageNumberValues& numbers) {
    static constexpr std::array<const char*, 5> kFrame = {"left", "center", "right", "inside", "outside"};
    pugi::xml_node node = container_.append_child("w:p");
    pugi::xml_node pPr = Properties(node, p);
    pugi::xml_node frame = OrderedChild(pPr, "w:framePr", kParagraphOrder);
    frame.append_attribute("w:wrap").set_value("around");
    frame.append_attribute("w:vAnchor").set_value("text");
    frame.append_attribute("w:hAnchor").set_value("margin");
    frame.append_attribute("w:xAlign").set_value(kFrame[numbers.alignment >= 0 && numbers.alignment < 5 ? numbers.alignment : 1]);
    frame.append_attribute("w:y").set_value("1");
    const FontOverride font = p.runs.empty() ? FontOverride{} : p.runs.front().font;
    const auto run = [&]() {
      pugi::xml_node r = node.append_child("w:r");
      pugi::xml_node rPr = r.append_child("w:rPr");
      WriteRunProperties(rPr, font);
      if (!rPr.first_child()) r.remove_child(rPr);
      return r;
    };
    run().append_child("w:fldChar").append_attribute("w:fldCharType").set_value("begin");
    pugi::xml_node instruction = run().append_child("w:instrText");
    instruction.append_attribute("xml:space").set_value("preserve");
    instruction.text().set(" PAGE ");
    run().append_child("w:fldChar").append_attribute("w:fldCharType").set_value("separate");
    run().append_child("w:t").text().set(Decimal(numbers.startingNumber).c_str());
    run().append_child("w:fldChar").append_attribute("w:fldCharType").set_value("end");
  }

 private:
  pugi::xml_node Properties(pugi::xml_node node, const ContentParagraph& p) {
    pugi::xml_node pPr = node.append_child("w:pPr");
    const std::u16string& style = p.style.empty() ? styles_.defaultStyle : p.style;
    if (const auto id = styles_.ids->find(style); id != styles_.ids->end()) AddValue(pPr, "w:pStyle", id->second);
    WriteParagraphProperties(pPr, p.format, CharacterSize(p, style), styles_.lineUnit);
    if (!p.runs.empty() && p.runs.back().font.mask != 0) WriteRunProperties(pPr.append_child("w:rPr"), p.runs.back().font);
    return pPr;
  }

  // One character of an indent: the paragraph's first font size.
  float CharacterSize(const ContentParagraph& p, const std::u16string& style) const {
    if (!p.runs.empty() && (p.runs.front().font.mask & SizeBit())) return p.runs.front().font.values.size;
    for (const auto& s : *styles_.styles)
      if (s.name == style) return s.font.size;
    return FontValues{}.size;
  }

  static std::uint32_t SizeBit() {
    static const std::uint32_t bit = 1u << FieldIndex(FontFields(), automation::disp::font::Size);
    return bit;
  }

  // The end of the run holding character `at` (runs cover the text and the mark).
  static int RunEnd(const ContentParagraph& p, int at) {
    if (p.runs.empty()) return static_cast<int>(p.text.size());
    int end = 0;
    for (const auto& run : p.runs) {
      end += run.length;
      if (end > at) return end;
    }
    return static_cast<int>(p.text.size());
  }

  static FontOverride FontAt(const ContentParagraph& p, int at) {
    int end = 0;
    for (const auto& run : p.runs) {
      end += run.length;
      if (end > at) return run.font;
    }
    return {};
  }

  void Run(pugi::xml_node node, const ContentParagraph& p, int from, int to, const std::optional<FitText>& fit) {
    pugi::xml_node r = node.append_child("w:r");
    pugi::xml_node rPr = r.append_child("w:rPr");
    WriteRunProperties(rPr, FontAt(p, from), fit);
    if (!rPr.first_child()) r.remove_child(rPr);
    std::u16string pending;
    const auto flush = [&]() {
      if (pending.empty()) return;
      pugi::xml_node t = r.append_child("w:t");
      t.append_attribute("xml:space").set_value("preserve");
      t.text().set(unicode::ToUtf8(pending).c_str());
      pending.clear();
    };
    for (int i = from; i < to; ++i) {
      const char16_t c = p.text[static_cast<std::size_t>(i)];
      if (!Special(c)) {
        pending += c;
        continue;
      }
      flush();
      if (c == u'\t') r.append_child("w:tab");
      else if (c == u'\v') r.append_child("w:br");
      else r.append_child("w:br").append_attribute("w:type").set_value("page");
    }
    flush();
  }

  pugi::xml_node container_;
  const StoryStyles& styles_;
  int& fitId_;
};

}  // namespace

void WriteStory(pugi::xml_node container, const std::vector<ContentParagraph>& paragraphs, const StoryStyles& styles,
                const std::vector<BookmarkSnapshot>& bookmarks, const PageNumberValues* pageNumber, int& fitId,
                const std::string& where) {
  const std::vector<ContentParagraph> empty(1);
  const std::vector<ContentParagraph>& story = paragraphs.empty() ? empty : paragraphs;
  for (std::size_t i = 0; i < story.size(); ++i) CheckText(story[i].text, where + ", paragraph " + std::to_string(i + 1));
  Writer writer(container, styles, fitId);
  const bool numbered = pageNumber && pageNumber->present;
  if (numbered) writer.PageNumberParagraph(story.front(), *pageNumber);
  // A story of one empty paragraph is the page-number paragraph itself.
  if (numbered && story.size() == 1 && story.front().text.empty()) return;
  const std::vector<BookmarkEvent> events = EventsOf(bookmarks);
  auto event = events.cbegin();
  int start = 0;
  for (std::size_t i = 0; i < story.size(); ++i) {
    writer.Paragraph(story[i], start, event, events.cend());
    start += static_cast<int>(story[i].text.size()) + 1;
  }
  // Offsets behind the story's final mark belong to the body, after the last paragraph.
  for (; event != events.cend(); ++event) AddEvent(container, *event);
}

}  // namespace docmodel::docx
