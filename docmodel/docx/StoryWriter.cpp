#include "docmodel/docx/StoryWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <unordered_map>

#include "automation/WordDispIds.h"
#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/KeptXml.h"
#include "docmodel/docx/ParagraphFormatXml.h"
#include "docmodel/docx/RunFormatXml.h"
#include "docmodel/text/Properties.h"
#include "unicode/Utf.h"

namespace docmodel::docx {
namespace {

struct BookmarkEvent {
  int offset = 0;
  bool start = true;
  int id = 0;
  std::string name;
  int rank = 0;  // order at one offset
  const KeptSnapshot* kept = nullptr;  // kept markup rather than a bookmark
};

// The first bookmark id above those of the bookmarks kept as markup (Word's hidden ones), so that
// docmodel's own take ids of their own.
int FirstFreeBookmarkId(const std::vector<KeptSnapshot>& kept) {
  int free = 0;
  for (const auto& k : kept) {
    if (!k.xml.starts_with("<w:bookmark")) continue;
    const auto at = k.xml.find("w:id=\"");
    if (at != std::string::npos) free = std::max(free, std::atoi(k.xml.c_str() + at + 6) + 1);
  }
  return free;
}

// Starts and ends in document order; at one offset, ends before starts so that touching
// bookmarks do not overlap, except the end of an empty bookmark, which follows its start. Kept
// markup goes in its own order, after the bookmarks that start where it stands; kept markup
// between paragraphs (block-level) before anything else there.
std::vector<BookmarkEvent> EventsOf(const std::vector<BookmarkSnapshot>& bookmarks, const std::vector<KeptSnapshot>& kept) {
  std::vector<BookmarkEvent> events;
  const int firstId = FirstFreeBookmarkId(kept);
  for (std::size_t i = 0; i < bookmarks.size(); ++i) {
    const auto& b = bookmarks[i];
    const int id = firstId + static_cast<int>(i);
    events.push_back({b.start, true, id, unicode::ToUtf8(b.name), 1});
    events.push_back({b.end, false, id, "", b.start == b.end ? 2 : 0});
  }
  for (const auto& k : kept) events.push_back({k.offset, true, 0, "", k.block ? -1 : 1, &k});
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

// Characters that stand for kept markup are written as that markup.
void CheckText(const std::u16string& text, int start, const std::set<int>& keptCharacters, const std::string& where) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (((c < 0x20 && !Special(c)) || c == 0xFFFE || c == 0xFFFF) && !keptCharacters.count(start + static_cast<int>(i))) {
      char code[8];
      std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
      throw DocxError(where + " holds the control character U+" + code + ", which a Word file cannot hold");
    }
  }
}

bool Block(const BookmarkEvent& event) { return event.kept && event.kept->block; }

void Emit(std::vector<pugi::xml_node>& open, const BookmarkEvent& event) {
  if (!event.kept) return AddEvent(open.back(), event);
  switch (event.kept->kind) {
    case KeptKind::Open: {
      const pugi::xml_node wrapper = AppendXml(open.back(), event.kept->xml);
      const pugi::xml_node content = wrapper.child("w:sdtContent");  // a content control's text goes in there
      open.push_back(content ? content : wrapper);
      return;
    }
    case KeptKind::Close:
      if (open.size() > 1) open.pop_back();
      return;
    default: AppendXml(open.back(), event.kept->xml);
  }
}

// Text inside a tracked deletion is deleted text.
bool Deleted(const std::vector<pugi::xml_node>& open) {
  return std::any_of(open.begin(), open.end(), [](pugi::xml_node n) {
    const std::string_view name = n.name();
    return name == "w:del" || name == "w:moveFrom";
  });
}

class Writer {
 public:
  Writer(pugi::xml_node container, const StoryStyles& styles, int& fitId) : container_(container), styles_(styles), fitId_(fitId) {
    for (const auto& s : *styles.styles) styleSizes_.emplace(s.name, s.font.size);  // the first of a name counts
  }

  using Events = std::vector<BookmarkEvent>::const_iterator;

  // Block-level markup that an edit left inside the paragraph goes to `after`, to stand after it.
  void Paragraph(pugi::xml_node parent, const ContentParagraph& p, int start, Events& event, Events end, std::vector<const BookmarkEvent*>& after) {
    pugi::xml_node node = parent.append_child("w:p");
    pugi::xml_node pPr = Properties(node, p);
    const std::optional<FitText> fit = p.fitTextWidth > 0 ? std::optional<FitText>({Twips(p.fitTextWidth), ++fitId_}) : std::nullopt;
    const int length = static_cast<int>(p.text.size());
    std::vector<pugi::xml_node> open = {node};  // the paragraph and the kept wrappers open in it, innermost last
    int at = 0;
    while (true) {
      for (; event != end && event->offset <= start + at; ++event) {
        if (Block(*event)) {
          after.push_back(&*event);  // inside the paragraph since an edit joined two: after it
          continue;
        }
        if (!event->kept || event->kept->kind != KeptKind::Character) Emit(open, *event);
        else if (event->offset == start + at && at < length) {
          AppendXml(open.back(), event->kept->xml);
          ++at;
        }
      }
      if (at >= length) break;
      int stop = std::min(length, RunEnd(p, at));
      if (event != end) stop = std::min(stop, std::max(at + 1, event->offset - start));
      Run(open.back(), p, at, stop, fit, Deleted(open));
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
      WriteRunProperties(rPr, font, *styles_.theme);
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
    if (!p.runs.empty() && p.runs.back().font.mask != 0) WriteRunProperties(pPr.append_child("w:rPr"), p.runs.back().font, *styles_.theme);
    if (p.keptFormat) KeptProperties(pPr, *p.keptFormat);
    // The section a paragraph ends comes after its mark's font.
    if (p.sectionEnd) AppendXml(pPr, p.sectionEnd->xml);
    return pPr;
  }

  static void KeptProperties(pugi::xml_node pPr, const std::string& kept) {
    pugi::xml_document holder;
    const pugi::xml_node shell = AppendXml(holder, kept);
    for (pugi::xml_node child : shell.children()) {
      if (!pPr.child(child.name())) TakeShell(OrderedChild(pPr, child.name(), kParagraphOrder), child);
    }
  }

  // One character of an indent: the paragraph's first font size.
  float CharacterSize(const ContentParagraph& p, const std::u16string& style) const {
    if (!p.runs.empty() && (p.runs.front().font.mask & SizeBit())) return p.runs.front().font.values.size;
    const auto size = styleSizes_.find(style);
    return size != styleSizes_.end() ? size->second : FontValues{}.size;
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

  void Run(pugi::xml_node node, const ContentParagraph& p, int from, int to, const std::optional<FitText>& fit, bool deleted) {
    pugi::xml_node r = node.append_child("w:r");
    pugi::xml_node rPr = r.append_child("w:rPr");
    WriteRunProperties(rPr, FontAt(p, from), *styles_.theme, fit);
    if (!rPr.first_child()) r.remove_child(rPr);
    // The text between special characters, [plain, end), goes in one text element.
    const std::u16string_view text = p.text;
    const auto writeText = [&](int plain, int end) {
      if (plain == end) return;
      pugi::xml_node t = r.append_child(deleted ? "w:delText" : "w:t");
      t.append_attribute("xml:space").set_value("preserve");
      const std::string utf8 = unicode::ToUtf8(text.substr(static_cast<std::size_t>(plain), static_cast<std::size_t>(end - plain)));
      t.text().set(utf8.data(), utf8.size());
    };
    int plain = from;
    for (int i = from; i < to; ++i) {
      const char16_t c = text[static_cast<std::size_t>(i)];
      if (!Special(c)) continue;
      writeText(plain, i);
      plain = i + 1;
      if (c == u'\t') r.append_child("w:tab");
      else if (c == u'\v') r.append_child("w:br");
      else r.append_child("w:br").append_attribute("w:type").set_value("page");
    }
    writeText(plain, to);
  }

  pugi::xml_node container_;
  const StoryStyles& styles_;
  std::unordered_map<std::u16string_view, float> styleSizes_;  // style name -> its font size
  int& fitId_;
};

// The tables open while the story is written, outermost first, in the block-level wrappers open
// (the body's content controls; `blocks` ends with the innermost, the story's container first).
class Tables {
 public:
  explicit Tables(const std::vector<pugi::xml_node>& blocks) : blocks_(blocks) {}

  // Where a paragraph at `depth` goes: the body, or a cell of the table open at that depth.
  pugi::xml_node ParentAt(int depth) {
    while (static_cast<int>(levels_.size()) > depth) levels_.pop_back();
    while (static_cast<int>(levels_.size()) < depth) {
      pugi::xml_node parent = levels_.empty() ? blocks_.back() : Cell(levels_.back());
      Level level;
      level.table = parent.append_child("w:tbl");
      levels_.push_back(level);
    }
    return levels_.empty() ? blocks_.back() : Cell(levels_.back());
  }

  // The paragraph just written into the cell ends it.
  void EndCell(const TableMark* mark) {
    Level& level = levels_.back();
    if (mark) TakeShell(level.cell, mark->xml);
    level.lastCell = level.cell;
    level.cell = {};
  }

  // Paragraphs after a row's last cell mark (inserted there) join that cell.
  void EndRow(int depth, const TableMark* mark) {
    ParentAt(depth);
    Level& level = levels_.back();
    if (level.cell && level.lastCell) {
      while (pugi::xml_node moved = level.cell.first_child()) level.lastCell.append_move(moved);
      level.row.remove_child(level.cell);
    }
    if (!level.row) level.row = level.table.append_child("w:tr");
    if (mark) Shell(level, *mark);
    level.row = level.cell = level.lastCell = {};
  }

 private:
  struct Level {
    pugi::xml_node table, row, cell, lastCell;
    const KeptTable* properties = nullptr;  // the table's, once a row end gave them
  };

  static pugi::xml_node Cell(Level& level) {
    if (!level.row) level.row = level.table.append_child("w:tr");
    if (!level.cell) level.cell = level.row.append_child("w:tc");
    return level.cell;
  }

  // A row of another table (the paragraph between two tables was deleted) starts a new table.
  void Shell(Level& level, const TableMark& mark) {
    const KeptTable* table = mark.table.get();
    if (level.properties && table != level.properties) {
      pugi::xml_node next = level.table.parent().insert_child_after("w:tbl", level.table);
      next.append_move(level.row);
      level.table = next;
      level.properties = nullptr;
    }
    if (!level.properties && table) {
      TakeShell(level.table, table->xml);
      level.properties = table;
    }
    TakeShell(level.row, mark.xml);
  }

  const std::vector<pugi::xml_node>& blocks_;
  std::vector<Level> levels_;
};

}  // namespace

void WriteStory(pugi::xml_node container, const std::vector<ContentParagraph>& paragraphs, const StoryStyles& styles,
                const std::vector<BookmarkSnapshot>& bookmarks, const std::vector<KeptSnapshot>& kept,
                const PageNumberValues* pageNumber, int& fitId, const std::string& where) {
  const std::vector<ContentParagraph> empty(1);
  const std::vector<ContentParagraph>& story = paragraphs.empty() ? empty : paragraphs;
  std::set<int> keptCharacters;
  for (const auto& k : kept)
    if (k.kind == KeptKind::Character) keptCharacters.insert(k.offset);
  for (std::size_t i = 0, start = 0; i < story.size(); start += story[i].text.size() + 1, ++i)
    CheckText(story[i].text, static_cast<int>(start), keptCharacters, where + ", paragraph " + std::to_string(i + 1));
  Writer writer(container, styles, fitId);
  const bool numbered = pageNumber && pageNumber->present;
  if (numbered) writer.PageNumberParagraph(story.front(), *pageNumber);
  // A story of one empty paragraph is the page-number paragraph itself.
  if (numbered && story.size() == 1 && story.front().text.empty()) return;
  const std::vector<BookmarkEvent> events = EventsOf(bookmarks, kept);
  auto event = events.cbegin();
  std::vector<pugi::xml_node> blocks = {container};
  Tables tables(blocks);
  int start = 0;
  for (const auto& p : story) {
    for (; event != events.cend() && Block(*event) && event->offset <= start; ++event) Emit(blocks, *event);
    std::vector<const BookmarkEvent*> after;
    if (p.mark == MarkKind::RowEnd && p.tableDepth > 0) tables.EndRow(p.tableDepth, p.tableMark.get());
    else writer.Paragraph(tables.ParentAt(p.tableDepth), p, start, event, events.cend(), after);
    for (const BookmarkEvent* block : after) Emit(blocks, *block);
    if (p.mark == MarkKind::CellEnd && p.tableDepth > 0) tables.EndCell(p.tableMark.get());
    start += static_cast<int>(p.text.size()) + 1;
  }
  // Offsets behind the story's final mark belong to the body, after the last paragraph (and the
  // wrappers still open there).
  for (; event != events.cend(); ++event) Emit(blocks, *event);
}

}  // namespace docmodel::docx
