#include "docmodel/store/DocumentStore.h"

#include <algorithm>

#include "automation/WordDispIds.h"
#include "docmodel/store/BuiltInStyles.h"
#include "docmodel/store/LayoutInputOf.h"
#include "docmodel/text/Properties.h"
#include "docmodel/text/WordErrors.h"
#include "unicode/AsciiCase.h"

namespace docmodel {
namespace {

using unicode::EqualsIgnoringAsciiCase;
using unicode::LessIgnoringAsciiCase;

// Letters for bookmark names: ASCII letters, Latin letters with diacritics and CJK ideographs.
bool IsNameLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x024F && c != 0xD7 && c != 0xF7) ||
         (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

bool IsBookmarkName(std::u16string_view name) {
  if (name.empty() || name.size() > 40 || !IsNameLetter(name[0])) return false;
  return std::all_of(name.begin(), name.end(), [](char16_t c) { return IsNameLetter(c) || (c >= u'0' && c <= u'9') || c == u'_'; });
}

// The order of names ignoring case, past the beginning they share as written (the segment names
// of a run share a long one).
bool NameBefore(std::u16string_view a, std::u16string_view b) {
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return LessIgnoringAsciiCase(a.substr(static_cast<std::size_t>(x - a.begin())), b.substr(static_cast<std::size_t>(y - b.begin())));
}

}  // namespace

DocumentStore::DocumentStore(std::vector<std::u16string> paragraphs, std::shared_ptr<ApplicationState> app)
    : application(app ? std::move(app) : std::make_shared<ApplicationState>()), main_(fonts_, kNormalStyle) {
  ParagraphProperties normal;
  normal.style = kNormalStyle;
  main_.Reset(std::move(paragraphs), normal);

  styles_ = BuiltInStyles();

  for (auto& h : headers_) h.story = std::make_unique<Story>(fonts_, kHeaderStyle);
  for (auto& f : footers_) f.story = std::make_unique<Story>(fonts_, kFooterStyle);
  selection = std::make_unique<Span>(main_, 0, 0);
}

DocumentStore::~DocumentStore() {
  // Spans unregister from their stories, so they go before the stories do.
  selection.reset();
  bookmarks_.clear();
}

Story& DocumentStore::StoryOf(StoryId id) {
  if (id.kind == StoryId::Kind::Main) return main_;
  return *HeaderFooter(id).story;
}

const Story& DocumentStore::StoryOf(StoryId id) const { return const_cast<DocumentStore*>(this)->StoryOf(id); }

HeaderFooterRecord& DocumentStore::HeaderFooter(StoryId id) {
  if (id.index < 1 || id.index > 3 || id.kind == StoryId::Kind::Main)
    throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
  return (id.kind == StoryId::Kind::Header ? headers_ : footers_)[id.index - 1];
}

const HeaderFooterRecord& DocumentStore::HeaderFooter(StoryId id) const {
  return const_cast<DocumentStore*>(this)->HeaderFooter(id);
}

StoryId DocumentStore::IdOf(const Story& story) const {
  if (&story == &main_) return {};
  for (int i = 0; i < 3; ++i) {
    if (headers_[i].story.get() == &story) return {StoryId::Kind::Header, i + 1};
    if (footers_[i].story.get() == &story) return {StoryId::Kind::Footer, i + 1};
  }
  return {};
}

void DocumentStore::Edited() {
  ++undoEntries;
  ++changes_;
  layout_.reset();
  PruneBookmarks();
}

void DocumentStore::PruneBookmarks() {
  if (main_.Drops() == seenDrops_) return;
  seenDrops_ = main_.Drops();
  for (const auto& b : bookmarks_)
    if (b->span.dropped) bookmarksByName_.erase(FoldedName(b->name));
  bookmarkRemovals_ += static_cast<int>(std::erase_if(bookmarks_, [](const auto& b) { return b->span.dropped; }));
}

void DocumentStore::Changed() {
  ++undoEntries;
  ++changes_;
  layout_.reset();
}

void DocumentStore::Replace(StoryId id, int start, int end, std::u16string_view text) {
  Story& story = StoryOf(id);
  end = std::clamp(end, 0, story.Length() - 1);
  start = std::clamp(start, 0, end);
  story.Replace(start, end, text);
  // The page-number frame sits in the story; emptying the whole story removes it. Whatever the
  // file's own story held goes with any edit of its text, as Word deletes it with the text.
  if (id.kind != StoryId::Kind::Main) {
    if (start == 0 && story.Length() == 1) HeaderFooter(id).pageNumbers.present = false;
    HeaderFooter(id).verbatim.reset();
  }
  Edited();
}

bool DocumentStore::Delete(StoryId id, int start, int end) {
  Story& story = StoryOf(id);
  const int length = story.Length();
  end = std::clamp(end, 0, length);
  start = std::clamp(start, 0, end);
  if (end == length) {
    --end;
    if (start > 0 && start == story.ParagraphStart(story.ParagraphIndexAt(start))) --start;
  }
  if (id.kind != StoryId::Kind::Main) HeaderFooter(id).verbatim.reset();
  if (start >= end) {
    if (id.kind != StoryId::Kind::Main && start == 0 && length == 1 && HeaderFooter(id).pageNumbers.present) {
      HeaderFooter(id).pageNumbers.present = false;
      Changed();
      return true;
    }
    return false;
  }
  return DeleteAroundTableMarks(id, start, end);
}

// Word never deletes the marks that end a table's cells and rows: the text between them goes.
bool DocumentStore::DeleteAroundTableMarks(StoryId id, int start, int end) {
  const Story& story = StoryOf(id);
  std::vector<std::pair<int, int>> pieces;
  int from = start;
  for (int i = story.ParagraphIndexAt(start); i < story.ParagraphCount(); ++i) {
    const int mark = story.ParagraphEnd(i) - 1;
    if (mark >= end) break;
    if (mark < from || story.Paragraph(i).props.mark == MarkKind::Paragraph) continue;
    pieces.emplace_back(from, mark);
    from = mark + 1;
  }
  pieces.emplace_back(from, end);
  bool deleted = false;
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    if (piece->first >= piece->second) continue;
    Replace(id, piece->first, piece->second, u"");
    deleted = true;
  }
  return deleted;
}

ParagraphFormatValues DocumentStore::EffectiveFormat(const Story& story, int paragraph) const {
  const auto& props = story.Paragraph(paragraph).props;
  const StyleRecord* style = FindStyle(props.style);
  const FormatOverride& direct = story.Formats().Get(props.format);
  return OverlayFormat(style ? style->format : ParagraphFormatValues{}, direct.mask, direct.values);
}

FontValues DocumentStore::EffectiveFont(const Story& story, int offset) const {
  const StyleRecord* style = FindStyle(story.Paragraph(story.ParagraphIndexAt(offset)).props.style);
  const FontOverride& direct = story.Fonts().Get(story.FontAt(offset));
  return Overlay(FontFields(), style ? style->font : FontValues{}, direct.mask, direct.values);
}

std::pair<int, int> DocumentStore::ParagraphsOf(const Story& story, int start, int end) const {
  const int first = story.ParagraphIndexAt(start);
  const int last = end > start ? story.ParagraphIndexAt(end - 1) : first;
  return {first, std::max(first, last)};
}

bool DocumentStore::Numbered(const ListReference& own, const std::u16string& style) {
  const StyleRecord* record = FindStyle(style);
  const auto list = EffectiveList(own, record ? record->list : ListReference{});
  return list && lists && lists->lists.count(list->list);
}

void DocumentStore::ApplyStyle(const Span& span, const std::u16string& style) {
  Story& story = span.story();
  const auto [first, last] = story.ParagraphsOf(span);
  for (int i = first; i <= last; ++i) {
    auto& p = story.Paragraph(i);
    if (&story == &main_ && lists && p.props.style != style && Numbered(p.props.list, p.props.style) && !Numbered(p.props.list, style))
      ++editNotes.numbersDropped;
    p.props.style = style;
    p.props.format = 0;
    p.runs.assign(1, FontRun{p.Length(), 0});
  }
  Changed();
}

void DocumentStore::ClearFormatting(const Span& span) { ApplyStyle(span, kNormalStyle); }

StyleRecord* DocumentStore::FindStyle(std::u16string_view name) {
  // No two styles' names differ in case only (a style is added only under a name not found), so
  // the style found last, asked for again, is the one: a run asks for a few styles over and over.
  if (styleFound_ < styles_.size() && EqualsIgnoringAsciiCase(styles_[styleFound_].name, name)) return &styles_[styleFound_];
  for (std::size_t i = 0; i < styles_.size(); ++i)
    if (EqualsIgnoringAsciiCase(styles_[i].name, name)) {
      styleFound_ = i;
      return &styles_[i];
    }
  return nullptr;
}

const StyleRecord* DocumentStore::FindStyle(std::u16string_view name) const {
  return const_cast<DocumentStore*>(this)->FindStyle(name);
}

StyleRecord* DocumentStore::FindBuiltIn(int id) {
  for (auto& style : styles_)
    if (style.builtIn && style.builtInId == id) return &style;
  return nullptr;
}

StyleRecord& DocumentStore::AddStyle(const std::u16string& name, int type) {
  if (name.empty() || FindStyle(name))
    throw WordError(kErrorStyleExists, u"This style name already exists or is reserved for a built-in style.");
  // A new style starts from the Normal style's values.
  StyleRecord style = *FindBuiltIn(-1);
  style.name = name;
  style.type = type;
  style.builtIn = false;
  style.builtInId = 0;
  auto at = std::upper_bound(styles_.begin(), styles_.end(), name, [](const auto& n, const auto& s) { return n < s.name; });
  Changed();
  return *styles_.insert(at, std::move(style));
}

void DocumentStore::DeleteStyle(const std::u16string& name) {
  StyleRecord* style = FindStyle(name);
  if (!style) throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
  if (style->builtIn) throw WordError(kErrorCommandFailed, u"Command failed");
  const std::u16string removed = style->name;
  std::erase_if(styles_, [&](const auto& s) { return s.name == removed; });
  // Its paragraphs return to Normal, in every story.
  auto reset = [&](Story& story) {
    for (int i = 0; i < story.ParagraphCount(); ++i)
      if (story.Paragraph(i).props.style == removed) story.Paragraph(i).props.style = kNormalStyle;
  };
  reset(main_);
  for (auto& h : headers_) reset(*h.story);
  for (auto& f : footers_) reset(*f.story);
  Changed();
}

const std::vector<std::unique_ptr<BookmarkRecord>>& DocumentStore::Bookmarks() {
  PruneBookmarks();
  if (!bookmarksSorted_) {
    std::stable_sort(bookmarks_.begin(), bookmarks_.end(), [](const auto& a, const auto& b) { return NameBefore(a->name, b->name); });
    bookmarksSorted_ = true;
  }
  return bookmarks_;
}

BookmarkRecord* DocumentStore::FindBookmark(std::u16string_view name) {
  PruneBookmarks();
  const auto found = bookmarksByName_.find(FoldedName(name));
  return found == bookmarksByName_.end() ? nullptr : found->second;
}

BookmarkRecord& DocumentStore::AddBookmark(std::u16string_view name, int start, int end) {
  return AddBookmark(name, Span(main_, start, end));
}

BookmarkRecord& DocumentStore::AddBookmark(std::u16string_view name, const Span& place) {
  if (!IsBookmarkName(name)) throw WordError(kErrorBadBookmarkName, u"Bad bookmark name.");
  PruneBookmarks();
  FoldedName key(name);
  if (const auto existing = bookmarksByName_.find(key); existing != bookmarksByName_.end()) {
    existing->second->span.SetTo(place);
    return *existing->second;
  }
  if (!bookmarks_.empty() && LessIgnoringAsciiCase(name, bookmarks_.back()->name)) bookmarksSorted_ = false;
  BookmarkRecord& added = *bookmarks_.emplace_back(std::make_unique<BookmarkRecord>(std::u16string(name), place));
  key.name = added.name;  // the key views the record's own name
  bookmarksByName_.emplace(key, &added);
  return added;
}

void DocumentStore::DeleteBookmark(const BookmarkRecord& bookmark) {
  bookmarksByName_.erase(FoldedName(bookmark.name));
  // Walks delete from the last bookmark to the first: look from the back.
  const auto at = std::find_if(bookmarks_.rbegin(), bookmarks_.rend(), [&](const auto& b) { return b.get() == &bookmark; });
  if (at != bookmarks_.rend()) bookmarks_.erase(std::next(at).base());
  ++bookmarkRemovals_;
}

int DocumentStore::BookmarkRemovals() {
  PruneBookmarks();
  return bookmarkRemovals_;
}

void DocumentStore::AddKept(KeptSnapshot kept) {
  if (kept.revision != Revision::None && kept.kind == KeptKind::Open) ++revisions;
  kept_.push_back(std::make_unique<KeptRecord>(main_, std::move(kept)));
}

std::vector<KeptSnapshot> DocumentStore::Kept() const {
  std::vector<KeptSnapshot> kept;
  kept.reserve(kept_.size());
  for (const auto& k : kept_) {
    if (k->span.dropped) continue;
    const int offset = k->kind == KeptKind::Character ? k->span.End() - 1 : k->span.Start();
    if (k->kind == KeptKind::Character && (offset < 0 || main_.CharAt(offset) == u'\r')) continue;
    kept.push_back({offset, k->kind, k->xml, k->revision, k->width, k->height, k->block, k->span.anchor});
  }
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
  return kept;
}

// A deletion's text lies between its Open and its Close; Word drops it, and both revisions' marks.
void DocumentStore::AcceptAllRevisions() {
  std::vector<std::pair<int, int>> deleted;
  std::vector<int> open;
  const std::vector<KeptSnapshot> kept = Kept();
  for (const auto& k : kept) {
    if (k.block) continue;  // wraps whole paragraphs, never a revision
    if (k.kind == KeptKind::Open) open.push_back(k.revision == Revision::Deletion ? k.offset : -1);
    if (k.kind != KeptKind::Close || open.empty()) continue;
    if (open.back() >= 0 && k.offset > open.back()) deleted.emplace_back(open.back(), k.offset);
    open.pop_back();
  }
  for (const auto& k : kept)
    if (!k.block && k.kind == KeptKind::Open) {
      if (k.revision == Revision::Insertion) ++editNotes.insertionsAccepted;
      if (k.revision == Revision::Deletion) ++editNotes.deletionsAccepted;
    }
  std::erase_if(kept_, [](const auto& k) { return k->revision != Revision::None; });
  for (auto it = deleted.rbegin(); it != deleted.rend(); ++it) DeleteAroundTableMarks({}, it->first, it->second);
  revisions = 0;
  Edited();
}

void DocumentStore::Select(StoryId id, int start, int end) {
  Story& story = StoryOf(id);
  start = std::clamp(start, 0, story.Length());
  end = std::clamp(end, start, story.Length());
  selectionStory = id;
  if (&selection->story() == &story) selection->Set(start, end);
  else selection = std::make_unique<Span>(story, start, end);
}

void DocumentStore::Select(StoryId id, const Span& place) {
  selectionStory = id;
  if (&selection->story() == &place.story()) selection->SetTo(place);
  else selection = std::make_unique<Span>(place, false);
}

const PageLayout& DocumentStore::Layout() const {
  if (!layout_) layout_ = Paginate(LayoutInputOf(*this));
  return *layout_;
}

void DocumentStore::AdjustRoom(int lines, int anchor) {
  anchor = std::clamp(anchor, 0, main_.Length());
  if (roomAnchor_) roomAnchor_->Set(anchor, anchor);
  else roomAnchor_ = std::make_unique<Span>(main_, anchor, anchor);
  roomLines_ = lines;
  layout_.reset();
}

std::optional<RoomAdjustment> DocumentStore::Room() const {
  if (!roomAnchor_) return std::nullopt;
  return RoomAdjustment{roomLines_, roomAnchor_->Start()};
}

}  // namespace docmodel
