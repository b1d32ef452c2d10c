#include "docmodel/text/Story.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace docmodel {

Span::Span(Story& story, int s, int e, bool drop) : dropWhenCovered(drop), story_(&story) {
  story.Register(*this);
  story.Attach(*this, s, e);
}

Span::Span(const Span& other, bool drop) : dropWhenCovered(drop), story_(other.story_) {
  story_->Register(*this);
  story_->AttachAt(*this, other.start_, other.end_);
}

Span::Span(Story& story) : story_(&story) { story.Register(*this); }

Span Span::OverParagraph(Story& story, int index) {
  Span span(story);
  ParagraphRecord& paragraph = story.Paragraph(index);
  // Its end is the next paragraph's start, or behind the story's final mark.
  const End_ end = index + 1 < story.ParagraphCount() ? End_{&story.Paragraph(index + 1), 0} : End_{&paragraph, paragraph.Length()};
  story.AttachAt(span, {&paragraph, 0}, end);
  return span;
}

Span::Span(Span&& other) noexcept
    : dropWhenCovered(other.dropWhenCovered), anchor(other.anchor), dropped(other.dropped), story_(std::exchange(other.story_, nullptr)),
      start_(other.start_), end_(other.end_), slot_(other.slot_) {
  if (story_) story_->TakeOver(other, *this);
}

Span::~Span() {
  if (!story_) return;
  story_->Detach(*this);
  story_->Unregister(*this);
}

int Span::Start() const { return story_->Position(start_.paragraph, start_.local); }

int Span::End() const { return story_->Position(end_.paragraph, end_.local); }

void Span::Set(int start, int end) {
  story_->Detach(*this);
  story_->Attach(*this, start, end);
}

void Span::SetTo(const Span& other) {
  story_->Detach(*this);
  story_->AttachAt(*this, other.start_, other.end_);
}

Story::Story(FontTable& fonts, std::u16string style) : fonts_(&fonts) {
  ParagraphProperties props;
  props.style = std::move(style);
  Reset({}, props);
}

void Story::Register(Span& span) {
  span.slot_ = spans_.size();
  spans_.push_back(&span);
}

void Story::Unregister(Span& span) {
  Span* last = spans_.back();
  spans_[span.slot_] = last;
  last->slot_ = span.slot_;
  spans_.pop_back();
}

int Story::Position(const ParagraphRecord* paragraph, int local) const { return paragraphs_.StartOf(*paragraph) + local; }

namespace {

void Link(SpanLink& link, ParagraphRecord& paragraph) {
  link.next = paragraph.spans;
  if (link.next) link.next->previous = &link.next;
  link.previous = &paragraph.spans;
  paragraph.spans = &link;
}

void Unlink(SpanLink& link) {
  if (!link.previous) return;
  *link.previous = link.next;
  if (link.next) link.next->previous = link.previous;
  link.next = nullptr;
  link.previous = nullptr;
}

// Puts `to` in `from`'s place in its list.
void Relink(SpanLink& from, SpanLink& to) {
  to.next = std::exchange(from.next, nullptr);
  to.previous = std::exchange(from.previous, nullptr);
  if (to.previous) *to.previous = &to;
  if (to.next) to.next->previous = &to.next;
}

}  // namespace

void Story::TakeOver(Span& from, Span& to) {
  spans_[to.slot_] = &to;
  Relink(from.startLink_, to.startLink_);
  Relink(from.endLink_, to.endLink_);
}

void Story::Attach(Span& span, int start, int end) {
  start = std::clamp(start, 0, length_);
  end = std::clamp(end, start, length_);
  const ParagraphList::Place first = PlaceAt(start);
  // Most spans lie in one paragraph: then the end needs no lookup of its own.
  const ParagraphList::Place last = end - first.start < first.paragraph->Length() ? first : PlaceAt(end);
  AttachAt(span, {first.paragraph, start - first.start}, {last.paragraph, end - last.start});
}

void Story::AttachAt(Span& span, Span::End_ start, Span::End_ end) {
  span.start_ = start;
  span.end_ = end;
  Link(span.startLink_, *start.paragraph);
  if (end.paragraph != start.paragraph) Link(span.endLink_, *end.paragraph);
}

void Story::Detach(Span& span) {
  Unlink(span.startLink_);
  Unlink(span.endLink_);
  span.start_.paragraph = span.end_.paragraph = nullptr;
}

ParagraphList::Place Story::PlaceAt(int offset) const {
  if (offset >= length_) {
    const std::size_t last = paragraphs_.size() - 1;
    return {&paragraphs_[last], paragraphs_.Start(last)};
  }
  if (offset <= 0) return {&paragraphs_[0], 0};
  return paragraphs_.PlaceAt(offset);
}

void Story::Reset(std::vector<std::u16string> texts, const ParagraphProperties& props) {
  std::vector<std::unique_ptr<ParagraphRecord>> paragraphs;
  if (texts.empty()) texts.emplace_back();
  paragraphs.reserve(texts.size());
  length_ = 0;
  auto add = [&](std::u16string text) {
    auto record = std::make_unique<ParagraphRecord>();
    record->text = std::move(text);
    record->runs.push_back({record->Length(), 0});
    record->props = props;
    length_ += record->Length();
    paragraphs.push_back(std::move(record));
  };
  for (auto& line : texts) {
    std::size_t from = 0;
    for (auto mark = line.find(u'\r'); mark != std::u16string::npos; mark = line.find(u'\r', from)) {
      add(line.substr(from, mark - from));
      from = mark + 1;
    }
    add(from == 0 ? std::move(line) : line.substr(from));
    line = {};
  }
  paragraphs_.Assign(std::move(paragraphs));
  // The paragraphs the spans were linked into are gone: link them afresh at the start.
  for (Span* span : spans_) {
    span->startLink_ = SpanLink{span};
    span->endLink_ = SpanLink{span};
    AttachAt(*span, {&paragraphs_[0], 0}, {&paragraphs_[0], 0});
  }
}

int Story::ParagraphStart(int index) const {
  if (index < 0 || index >= ParagraphCount()) throw std::out_of_range("paragraph index");
  return paragraphs_.Start(static_cast<std::size_t>(index));
}

int Story::ParagraphIndexAt(int offset) const {
  if (offset >= length_) return ParagraphCount() - 1;
  if (offset <= 0) return 0;
  return static_cast<int>(paragraphs_.NumberAt(offset));
}

std::pair<int, int> Story::ParagraphsOf(const Span& span) const {
  const int first = static_cast<int>(paragraphs_.NumberOf(*span.start_.paragraph));
  if (span.end_.paragraph == span.start_.paragraph) return {first, first};
  // An end at a paragraph's start leaves that paragraph untouched.
  const int last = static_cast<int>(paragraphs_.NumberOf(*span.end_.paragraph)) - (span.end_.local == 0 ? 1 : 0);
  return {first, std::max(first, last)};
}

char16_t Story::CharAt(int offset) const {
  const int index = ParagraphIndexAt(offset);
  const auto& p = Paragraph(index);
  const int local = offset - ParagraphStart(index);
  return local < static_cast<int>(p.text.size()) ? p.text[static_cast<std::size_t>(local)] : u'\r';
}

int Story::FontAt(int offset) const {
  const int index = ParagraphIndexAt(offset);
  int local = offset - ParagraphStart(index);
  for (const auto& run : Paragraph(index).runs) {
    if (local < run.length) return run.font;
    local -= run.length;
  }
  return Paragraph(index).runs.back().font;
}

namespace {

// What Word's Range.Text shows for a paragraph's mark: "\r"; "\r\a" at the end of a cell or row;
// "\f" where the mark ends a section (Word's section break stands in place of the mark).
std::u16string_view MarkText(const ParagraphProperties& props) {
  if (props.mark != MarkKind::Paragraph) return u"\r\a";
  return props.sectionEnd ? u"\f" : u"\r";
}

}  // namespace

std::u16string Story::Text(int start, int end) const {
  start = std::clamp(start, 0, length_);
  end = std::clamp(end, start, length_);
  if (start == end) return {};
  const int first = ParagraphIndexAt(start);
  return TextFrom(first, ParagraphStart(first), start, end);
}

std::u16string Story::Text(const Span& span) const {
  const int start = span.Start(), end = span.End();
  if (start == end) return {};
  return TextFrom(static_cast<int>(paragraphs_.NumberOf(*span.start_.paragraph)), start - span.start_.local, start, end);
}

std::u16string Story::TextFrom(int first, int firstStart, int start, int end) const {
  std::u16string result;
  result.reserve(static_cast<std::size_t>(end - start));
  for (int i = first, pStart = firstStart; i < ParagraphCount() && pStart < end; ++i) {
    const auto& p = Paragraph(i);
    const int from = std::max(start, pStart) - pStart;
    const int to = std::min(end, pStart + p.Length()) - pStart;
    const int textEnd = static_cast<int>(p.text.size());
    if (from < textEnd) result.append(p.text, static_cast<std::size_t>(from), static_cast<std::size_t>(std::min(to, textEnd) - from));
    if (to > textEnd) result += MarkText(p.props);
    pStart += p.Length();
  }
  return result;
}

void Story::SetRunFont(ParagraphRecord& paragraph, int from, int to, int (*apply)(void*, int), void* context) {
  std::vector<FontRun> runs;
  int position = 0;
  auto push = [&runs](int length, int font) {
    if (length <= 0) return;
    if (!runs.empty() && runs.back().font == font) runs.back().length += length;
    else runs.push_back({length, font});
  };
  for (const auto& run : paragraph.runs) {
    const int runEnd = position + run.length;
    const int a = std::clamp(from, position, runEnd), b = std::clamp(to, position, runEnd);
    push(a - position, run.font);
    if (b > a) push(b - a, apply(context, run.font));
    push(runEnd - b, run.font);
    position = runEnd;
  }
  paragraph.runs = std::move(runs);
}

void Story::Replace(int start, int end, std::u16string_view text) {
  if (start < 0 || start > end || end >= length_) throw std::out_of_range("story replace outside the story");
  const int first = ParagraphIndexAt(start);
  const int last = ParagraphIndexAt(end);
  const int base = ParagraphStart(first);

  // Flatten the touched paragraphs into characters with their font ids.
  std::u16string chars;
  std::vector<int> fonts;
  for (int i = first; i <= last; ++i) {
    const auto& p = Paragraph(i);
    chars += p.text;
    chars.push_back(u'\r');
    for (const auto& run : p.runs) fonts.insert(fonts.end(), static_cast<std::size_t>(run.length), run.font);
  }
  const auto localStart = static_cast<std::size_t>(start - base), localEnd = static_cast<std::size_t>(end - base);
  int newFont = 0;
  if (start > base) newFont = fonts[localStart - 1];
  else newFont = fonts[localEnd];

  // The spans with an end in the touched paragraphs, with their positions before the edit.
  struct Moving {
    Span* span;
    int start, end;
  };
  std::vector<Moving> moving;
  for (int i = first; i <= last; ++i)
    for (const SpanLink* link = Paragraph(i).spans; link; link = link->next) {
      Span* span = link->span;
      if (std::none_of(moving.begin(), moving.end(), [span](const Moving& m) { return m.span == span; }))
        moving.push_back({span, span->Start(), span->End()});
    }
  for (const auto& m : moving) Detach(*m.span);

  const ParagraphProperties splitProps = Paragraph(first).props;
  const ParagraphProperties lastProps = start == base ? Paragraph(last).props : splitProps;

  std::u16string newChars = chars.substr(0, localStart);
  newChars += text;
  newChars += chars.substr(localEnd);
  std::vector<int> newFonts(fonts.begin(), fonts.begin() + static_cast<long>(localStart));
  newFonts.insert(newFonts.end(), text.size(), newFont);
  newFonts.insert(newFonts.end(), fonts.begin() + static_cast<long>(localEnd), fonts.end());

  // Split again at the marks.
  std::vector<std::unique_ptr<ParagraphRecord>> rebuilt;
  std::size_t from = 0;
  for (std::size_t i = 0; i < newChars.size(); ++i) {
    if (newChars[i] != u'\r') continue;
    auto record = std::make_unique<ParagraphRecord>();
    record->text = newChars.substr(from, i - from);
    for (std::size_t c = from; c <= i; ++c) {
      if (!record->runs.empty() && record->runs.back().font == newFonts[c]) ++record->runs.back().length;
      else record->runs.push_back({1, newFonts[c]});
    }
    const bool isLast = i + 1 == newChars.size();
    record->props = isLast ? lastProps : splitProps;
    // A table's end-of-cell or end-of-row mark is the one that ends the edited text.
    record->props.mark = isLast ? Paragraph(last).props.mark : MarkKind::Paragraph;
    record->props.tableMark = isLast ? Paragraph(last).props.tableMark : nullptr;
    record->props.sectionEnd = isLast ? Paragraph(last).props.sectionEnd : nullptr;  // so is a section's end
    rebuilt.push_back(std::move(record));
    from = i + 1;
  }

  paragraphs_.Replace(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1), rebuilt);
  const int newLength = static_cast<int>(text.size());
  length_ += newLength - (end - start);

  const int delta = newLength - (end - start);
  auto move = [&](int x, bool anchor) {
    if (anchor && x == start && start == end && start == base) return x + newLength;
    if (x <= start) return x;
    if (x >= end) return x + delta;
    return start + newLength;
  };
  for (const auto& m : moving) {
    if (m.span->dropWhenCovered && end > start && m.start < m.end && start <= m.start && m.end <= end && !m.span->dropped) {
      m.span->dropped = true;
      ++drops_;
    }
    Attach(*m.span, move(m.start, m.span->anchor), move(m.end, m.span->anchor));
  }
}

}  // namespace docmodel
