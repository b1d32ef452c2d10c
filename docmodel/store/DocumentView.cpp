#include <algorithm>
#include <stdexcept>

#include "docmodel/store/DocumentStore.h"
#include "docmodel/store/DocumentView.h"
#include "docmodel/text/Properties.h"

namespace docmodel {
namespace {

HeaderFooterSnapshot SnapshotOf(const DocumentStore& store, StoryId id) {
  HeaderFooterSnapshot snapshot;
  const HeaderFooterRecord& record = store.HeaderFooter(id);
  const Story& story = *record.story;
  snapshot.exists = id.index <= store.HeaderFooterCount();
  std::u16string text = story.Text(0, story.Length() - 1);
  // The page-number frame comes first, as a line of its own.
  if (record.pageNumbers.present) text = text.empty() ? u"{PAGE}" : u"{PAGE}\r" + text;
  snapshot.text = std::move(text);
  snapshot.style = story.Paragraph(0).props.style;
  snapshot.font = store.EffectiveFont(story, 0);
  snapshot.format = store.EffectiveFormat(story, 0);
  snapshot.pageNumbers = record.pageNumbers;
  return snapshot;
}

std::u16string Decimal(int value) {
  std::u16string text;
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// The header or footer shown on a page, with its page number filled in.
std::u16string ShownOn(const DocumentStore& store, StoryId::Kind kind, const PageSnapshot& page) {
  const int number = page.number;
  const HeaderFooterRecord& record = store.HeaderFooter({kind, page.headerFooter});
  std::u16string text = record.story->Text(0, record.story->Length() - 1);
  if (record.pageNumbers.present) {
    const std::u16string shown = Decimal(record.pageNumbers.startingNumber + number - 1);
    text = text.empty() ? shown : shown + u"\r" + text;
  }
  return text;
}

}  // namespace

std::u16string DocumentView::Text() const { return store_->Main().Text(); }

int DocumentView::ParagraphCount() const { return store_->Main().ParagraphCount(); }

ParagraphSnapshot DocumentView::Paragraph(int number) const {
  const Story& main = store_->Main();
  if (number < 1 || number > main.ParagraphCount()) throw std::out_of_range("no such paragraph");
  const int index = number - 1;
  const auto& p = main.Paragraph(index);
  ParagraphSnapshot snapshot;
  snapshot.text = p.text;
  snapshot.style = p.props.style;
  snapshot.format = store_->EffectiveFormat(main, index);
  snapshot.start = main.ParagraphStart(index);
  snapshot.end = snapshot.start + p.Length();
  snapshot.font = store_->EffectiveFont(main, snapshot.start);
  snapshot.fitTextWidth = p.props.fitTextWidth;
  const auto& pages = store_->Layout().paragraphPage;
  snapshot.page = static_cast<std::size_t>(index) < pages.size() ? pages[static_cast<std::size_t>(index)] : 1;
  return snapshot;
}

std::vector<std::u16string> DocumentView::ListStrings() const {
  std::vector<std::u16string> strings(static_cast<std::size_t>(store_->Main().ParagraphCount()));
  for (const auto& [index, text] : store_->Layout().listStrings) strings[static_cast<std::size_t>(index)] = text;
  return strings;
}

std::vector<BookmarkSnapshot> DocumentView::Bookmarks() const {
  std::vector<BookmarkSnapshot> result;
  for (const auto& b : const_cast<DocumentStore*>(store_)->Bookmarks()) result.push_back({b->name, b->span.Start(), b->span.End()});
  std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
  return result;
}

std::optional<StyleSnapshot> DocumentView::Style(std::u16string_view name) const {
  const StyleRecord* style = store_->FindStyle(name);
  if (!style) return std::nullopt;
  return StyleSnapshot{style->name, style->type, style->builtIn, style->font, style->format, style->list};
}

std::vector<std::u16string> DocumentView::StyleNames() const {
  std::vector<std::u16string> names;
  for (const auto& s : store_->Styles()) names.push_back(s.name);
  return names;
}

PageSetupValues DocumentView::PageSetup() const { return store_->PageSetup(); }

int DocumentView::SectionCount() const { return 1; }

HeaderFooterSnapshot DocumentView::Header(int index, int section) const {
  if (section != 1) throw std::out_of_range("no such section");
  return SnapshotOf(*store_, {StoryId::Kind::Header, index});
}

HeaderFooterSnapshot DocumentView::Footer(int index, int section) const {
  if (section != 1) throw std::out_of_range("no such section");
  return SnapshotOf(*store_, {StoryId::Kind::Footer, index});
}

int DocumentView::PageCount() const { return static_cast<int>(store_->Layout().pages.size()); }

std::optional<int> DocumentView::RoomAnchorPage() const {
  const auto room = store_->Room();
  if (!room) return std::nullopt;
  return store_->Layout().PageOf(room->anchor);
}

std::vector<PageSnapshot> DocumentView::Pages() const {
  std::vector<PageSnapshot> pages = store_->Layout().pages;
  const Story& main = store_->Main();
  for (auto& page : pages) {
    for (LineSnapshot& line : page.lines) {
      // The line's characters without the paragraph mark.
      const int paragraph = line.paragraph - 1;
      const std::u16string& text = main.Paragraph(paragraph).text;
      const auto from = static_cast<std::size_t>(line.start - main.ParagraphStart(paragraph));
      const auto to = std::min(static_cast<std::size_t>(line.end - main.ParagraphStart(paragraph)), text.size());
      line.text = text.substr(from, to - from);
    }
    page.headerText = ShownOn(*store_, StoryId::Kind::Header, page);
    page.footerText = ShownOn(*store_, StoryId::Kind::Footer, page);
  }
  return pages;
}

SelectionSnapshot DocumentView::Selection() const {
  static const char16_t* names[] = {u"main", u"header", u"footer"};
  return {names[static_cast<int>(store_->selectionStory.kind)], store_->selection->Start(), store_->selection->End()};
}

DisplayState DocumentView::Display() const {
  return {store_->viewType, store_->viewOption11, store_->application->screenUpdating, store_->application->visible};
}

int DocumentView::UndoEntries() const { return store_->undoEntries; }

int DocumentView::RevisionCount() const { return store_->revisions; }
EditNotes DocumentView::Notes() const { return store_->editNotes; }

}  // namespace docmodel
