#pragma once
// One story of a document (the main text, or one header or footer): paragraphs that each hold
// their text, their character runs and the paragraph properties carried by their mark. Offsets
// count characters with every paragraph mark "\r" as one character; the story always ends with
// a mark. Spans (ranges, bookmarks) register here and move with every edit.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "docmodel/text/KeptMarkup.h"
#include "docmodel/text/ParagraphList.h"
#include "docmodel/text/SectionSetup.h"
#include "docmodel/text/Values.h"

namespace docmodel {

// Direct character formatting: the fields whose bit is set in `mask` override the style.
struct FontOverride {
  std::uint32_t mask = 0;
  FontValues values;
  // The font slots (kThemedEastAsia, ...) whose name came from a theme reference of the file, so
  // that writing keeps the reference while the name is still the theme's.
  std::uint8_t themed = 0;
  friend bool operator==(const FontOverride&, const FontOverride&) = default;
};

inline constexpr std::uint8_t kThemedEastAsia = 1, kThemedAscii = 2, kThemedHAnsi = 4;

// Direct paragraph formatting, same scheme.
struct FormatOverride {
  std::uint32_t mask = 0;
  ParagraphFormatValues values;
  friend bool operator==(const FormatOverride&, const FormatOverride&) = default;
};

// Interned direct formats (font or paragraph overrides): each distinct value is held once and
// named by its id; id 0 is "no direct formatting". Documents hold few distinct direct formats, so
// interning looks back through them from the newest, the likeliest match.
template <class Override>
class InternTable {
 public:
  InternTable() : entries_(1) {}
  int Intern(const Override& value) {
    if (value.mask == 0) return 0;
    for (std::size_t i = entries_.size(); i-- > 1;)
      if (entries_[i] == value) return static_cast<int>(i);
    entries_.push_back(value);
    return static_cast<int>(entries_.size() - 1);
  }
  const Override& Get(int id) const { return entries_[static_cast<std::size_t>(id)]; }

 private:
  std::vector<Override> entries_;
};

using FontTable = InternTable<FontOverride>;      // of one document
using FormatTable = InternTable<FormatOverride>;  // of one story

struct FontRun {
  int length = 0;
  int font = 0;  // FontTable id
};

// The properties a paragraph mark carries.
struct ParagraphProperties {
  std::u16string style;
  int format = 0;  // direct formatting: id in the story's FormatTable
  float fitTextWidth = 0;
  int tableDepth = 0;  // 0 in the body; n in a cell of a table nested n deep
  MarkKind mark = MarkKind::Paragraph;
  std::shared_ptr<const TableMark> tableMark;  // for the end of a cell or row
  std::shared_ptr<const std::string> keptFormat;  // the file's paragraph properties docmodel does not format
  ListReference list;                              // its own list numbering (w:numPr)
  std::shared_ptr<const SectionBreak> sectionEnd;  // the section its mark ends, when not the last
};

class Span;

// A span's link into the list of spans that have an end in one paragraph (intrusive, so that
// registering a short-lived range allocates nothing).
struct SpanLink {
  Span* span = nullptr;
  SpanLink* next = nullptr;
  SpanLink** previous = nullptr;  // the pointer that points here; null while unlinked
};

struct ParagraphRecord {
  std::u16string text;         // without the mark
  std::vector<FontRun> runs;   // cover text.size() + 1 characters, the mark last
  ParagraphProperties props;
  int Length() const { return static_cast<int>(text.size()) + 1; }
  // Kept by the story's paragraph list: the block holding it and its place there; and the spans
  // with an end in it.
  ParagraphBlock* block = nullptr;
  int inBlock = 0;
  SpanLink* spans = nullptr;
};

class Story;

// A (start, end) pair registered with a story so that it moves with edits. Positions at an edit's
// start stay; positions behind the replaced text move by the change of length; positions inside
// it move behind the new text. Each end is held relative to the paragraph it lies in, so an edit
// only visits the spans of the paragraphs it touches.
class Span {
 public:
  Span(Story& story, int start, int end, bool dropWhenCovered = false);
  // A new span at `other`'s place in its story, found without a lookup.
  Span(const Span& other, bool dropWhenCovered);
  // Takes `other`'s place in its story; `other` is left registered nowhere.
  Span(Span&& other) noexcept;
  // Over paragraph `index` (0-based) of `story`, its mark included, placed without a lookup.
  static Span OverParagraph(Story& story, int index);
  ~Span();
  Span(const Span&) = delete;
  Span& operator=(const Span&) = delete;

  int Start() const;
  int End() const;
  void Set(int start, int end);  // clamped to the story, end not before start
  void SetTo(const Span& other);  // at the place of `other`, a span of the same story

  // Bookmarks: an edit that replaces all of a non-empty span's text drops it.
  bool dropWhenCovered = false;
  // A floating object's anchor, which belongs to its paragraph (Word anchors a shape to the start
  // of the paragraph that holds it): text inserted at the paragraph's start, where it stands, goes
  // before it, so that new paragraphs there do not take it along.
  bool anchor = false;
  bool dropped = false;
  Story& story() const { return *story_; }

 private:
  friend class Story;
  struct End_ {
    ParagraphRecord* paragraph = nullptr;
    int local = 0;
  };
  explicit Span(Story& story);  // registered, not yet placed

  Story* story_;  // null once moved from
  End_ start_, end_;
  SpanLink startLink_{this}, endLink_{this};  // endLink_ is linked only when the ends lie in two paragraphs
  std::size_t slot_ = 0;
};

class Story {
 public:
  Story(FontTable& fonts, std::u16string style);
  Story(const Story&) = delete;
  Story& operator=(const Story&) = delete;

  int Length() const { return length_; }
  int ParagraphCount() const { return static_cast<int>(paragraphs_.size()); }
  // 0-based paragraph index.
  const ParagraphRecord& Paragraph(int index) const { return paragraphs_[static_cast<std::size_t>(index)]; }
  ParagraphRecord& Paragraph(int index) { return paragraphs_[static_cast<std::size_t>(index)]; }
  int ParagraphStart(int index) const;
  int ParagraphEnd(int index) const { return ParagraphStart(index) + Paragraph(index).Length(); }
  // The paragraph holding `offset`; offsets at or past the end give the last paragraph.
  int ParagraphIndexAt(int offset) const;
  // The first and last paragraph a span of this story touches (a collapsed span touches the one
  // it is in), read off the paragraphs its ends are held in: no lookup.
  std::pair<int, int> ParagraphsOf(const Span& span) const;

  // The text as Word's Range.Text shows it: a mark is "\r", "\r\a" at the end of a cell or row,
  // "\f" where it ends a section (each still one position).
  std::u16string Text(int start, int end) const;
  std::u16string Text(const Span& span) const;  // the same for a span's place, found without a lookup
  std::u16string Text() const { return Text(0, length_); }
  char16_t CharAt(int offset) const;  // "\r" for every mark, whatever it ends
  int FontAt(int offset) const;  // FontTable id of the character

  // Replaces [start, end) by `text` (0 <= start <= end < Length(): the final mark is never
  // replaced). Paragraph marks in `text` split paragraphs; new paragraphs take the properties of
  // the paragraph the text goes into. When marks are deleted, the joined paragraph keeps the
  // properties of the paragraph where the deletion starts, or of the one where it ends when the
  // deletion starts at a paragraph start. New characters take the font of the character before
  // them in their paragraph, else of the character after them.
  void Replace(int start, int end, std::u16string_view text);

  // Applies `change` to the font override of every character in [start, end).
  template <class Change> void ChangeFonts(int start, int end, Change change);
  // Replaces the whole content by these paragraphs (a text holding marks gives several, as if
  // typed), each with `props`. The texts are moved in.
  void Reset(std::vector<std::u16string> paragraphs, const ParagraphProperties& props);

  FontTable& Fonts() const { return *fonts_; }
  FormatTable& Formats() { return formats_; }
  const FormatTable& Formats() const { return formats_; }

 private:
  friend class Span;
  void Register(Span& span);
  void Unregister(Span& span);
  void Attach(Span& span, int start, int end);
  void AttachAt(Span& span, Span::End_ start, Span::End_ end);
  void Detach(Span& span);
  void TakeOver(Span& from, Span& to);
  int Position(const ParagraphRecord* paragraph, int local) const;
  // The text of [start, end) (start < end), whose first paragraph `first` starts at `firstStart`.
  std::u16string TextFrom(int first, int firstStart, int start, int end) const;
  // The paragraph holding `offset` and its start; offsets at or past the end give the last one.
  ParagraphList::Place PlaceAt(int offset) const;
  void SetRunFont(ParagraphRecord& paragraph, int from, int to, int (*)(void*, int), void* context);

  FontTable* fonts_;
  FormatTable formats_;
  ParagraphList paragraphs_;
  int length_ = 0;
  std::vector<Span*> spans_;
  int drops_ = 0;

 public:
  // Number of spans dropped so far (lets the owner prune dropped bookmarks only when needed).
  int Drops() const { return drops_; }
};

template <class Change>
void Story::ChangeFonts(int start, int end, Change change) {
  if (start >= end) return;
  auto apply = [](void* context, int id) { return (*static_cast<Change*>(context))(id); };
  const int first = ParagraphIndexAt(start);
  for (int i = first; i < ParagraphCount(); ++i) {
    const int pStart = ParagraphStart(i);
    if (pStart >= end) break;
    SetRunFont(Paragraph(i), std::max(start, pStart) - pStart, std::min(end, pStart + Paragraph(i).Length()) - pStart,
               apply, &change);
  }
}

}  // namespace docmodel
