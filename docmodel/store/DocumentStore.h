#pragma once
// The storage behind one document: its stories, styles, bookmarks, page setup, headers and
// footers, selection and display state. Automation objects are cheap handles over it; every edit
// goes through here so that bookmarks, the undo list and the cached page layout follow.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "docmodel/layout/Pagination.h"
#include "docmodel/store/FoldedNames.h"
#include "docmodel/text/Story.h"
#include "docmodel/text/Values.h"

namespace docmodel {

inline constexpr char16_t kNormalStyle[] = u"正文";
inline constexpr char16_t kHeaderStyle[] = u"页眉";
inline constexpr char16_t kFooterStyle[] = u"页脚";

struct ContentOrigin;

struct StoryId {
  enum class Kind { Main, Header, Footer };
  Kind kind = Kind::Main;
  int index = 1;  // header/footer: 1 primary, 2 first page, 3 even pages
  friend bool operator==(const StoryId&, const StoryId&) = default;
};

struct StyleRecord {
  std::u16string name;
  int type = 1;
  bool builtIn = false;
  int builtInId = 0;  // Word's negative built-in style number (Normal -1)
  FontValues font;
  ParagraphFormatValues format;
  ListReference list;  // the list numbering the style gives
};

struct BookmarkRecord {
  BookmarkRecord(std::u16string n, const Span& place) : name(std::move(n)), span(place, true) {}
  std::u16string name;
  Span span;
};

// Kept markup of the main story; a Character's span covers its character (deleting it drops the
// markup), a point's span is empty.
struct KeptRecord {
  KeptRecord(Story& story, KeptSnapshot s)
      : kind(s.kind), xml(std::move(s.xml)), revision(s.revision), width(s.width), height(s.height), block(s.block),
        span(story, s.offset, s.offset + (s.kind == KeptKind::Character ? 1 : 0), s.kind == KeptKind::Character) {
    span.anchor = s.anchored;
  }
  KeptKind kind;
  std::string xml;
  Revision revision;
  float width, height;
  bool block;
  Span span;
};

struct HeaderFooterRecord {
  std::unique_ptr<Story> story;
  PageNumberValues pageNumbers;
  std::shared_ptr<const ContentOrigin> verbatim;  // ContentHeaderFooter::verbatim, until the text is edited
};

// Application-wide state that every document of one word processor shows.
struct ApplicationState {
  bool screenUpdating = true;
  bool visible = false;
};

class DocumentStore {
 public:
  DocumentStore(std::vector<std::u16string> paragraphs, std::shared_ptr<ApplicationState> application = nullptr);
  ~DocumentStore();
  DocumentStore(const DocumentStore&) = delete;
  DocumentStore& operator=(const DocumentStore&) = delete;

  Story& Main() { return main_; }
  const Story& Main() const { return main_; }
  Story& StoryOf(StoryId id);
  const Story& StoryOf(StoryId id) const;
  HeaderFooterRecord& HeaderFooter(StoryId id);
  const HeaderFooterRecord& HeaderFooter(StoryId id) const;
  // The story a Story belongs to (stories are owned here).
  StoryId IdOf(const Story& story) const;

  // --- editing (every change of the document goes through these) ---
  // Replaces [start, end) of a story; `end` past the final mark is pulled in front of it.
  void Replace(StoryId story, int start, int end, std::u16string_view text);
  // Deletes [start, end) keeping the final mark; a deletion of whole last paragraphs removes the
  // mark before them instead, so the paragraphs disappear. The marks that end a table's cells and
  // rows stay. Returns false when nothing was deleted.
  bool Delete(StoryId story, int start, int end);
  // Records a formatting change (undo entry, layout invalidated).
  void Changed();

  // --- paragraphs and fonts ---
  ParagraphFormatValues EffectiveFormat(const Story& story, int paragraph) const;
  FontValues EffectiveFont(const Story& story, int offset) const;
  // Paragraph indexes touched by [start, end) (a collapsed range touches the paragraph it is in).
  std::pair<int, int> ParagraphsOf(const Story& story, int start, int end) const;
  // Applies a paragraph style to the paragraphs a span touches: they lose their direct paragraph
  // and character formatting.
  void ApplyStyle(const Span& span, const std::u16string& style);
  // Removes direct formatting of the paragraphs a span touches and gives them the Normal style.
  void ClearFormatting(const Span& span);

  // --- styles, in the order the collection shows them (alphabetical) ---
  std::vector<StyleRecord>& Styles() { return styles_; }
  const std::vector<StyleRecord>& Styles() const { return styles_; }
  StyleRecord* FindStyle(std::u16string_view name);
  const StyleRecord* FindStyle(std::u16string_view name) const;
  StyleRecord* FindBuiltIn(int id);
  StyleRecord& AddStyle(const std::u16string& name, int type);  // raises the Word errors
  void DeleteStyle(const std::u16string& name);

  // --- bookmarks (main story), alphabetical ---
  const std::vector<std::unique_ptr<BookmarkRecord>>& Bookmarks();
  BookmarkRecord* FindBookmark(std::u16string_view name);
  BookmarkRecord& AddBookmark(std::u16string_view name, int start, int end);  // raises 5828
  BookmarkRecord& AddBookmark(std::u16string_view name, const Span& place);  // at a span of the main story
  void DeleteBookmark(const BookmarkRecord& bookmark);
  // How many bookmarks have gone so far (deleted, or dropped by an edit): while it stays, every
  // record found stays alive.
  int BookmarkRemovals();

  // --- kept markup (main story), in document order ---
  void AddKept(KeptSnapshot kept);
  // Where each kept piece stands now; a Character whose character was deleted is gone.
  std::vector<KeptSnapshot> Kept() const;
  const std::vector<std::unique_ptr<KeptRecord>>& KeptRecords() const { return kept_; }
  // Accepts every tracked change: deleted text goes, the revision marks with it.
  void AcceptAllRevisions();

  // --- section 1 page setup, headers and footers ---
  PageSetupValues& PageSetup() { return page_; }
  const PageSetupValues& PageSetup() const { return page_; }
  int HeaderFooterCount() const { return headerFooterCount_; }
  void SetHeaderFooterCount(int count) { headerFooterCount_ = count; }

  // --- what a file gives that the layout reads and the run leaves as it is ---
  std::shared_ptr<const ListNumbering> lists;       // the lists paragraphs and styles name; null: none
  std::shared_ptr<const SectionBreak> lastSection;  // with several sections, the last one's setup

  // --- selection, display, undo ---
  StoryId selectionStory;
  std::unique_ptr<Span> selection;
  void Select(StoryId story, int start, int end);
  void Select(StoryId story, const Span& place);  // where a span of that story is
  int viewType = 3;
  bool viewOption11 = true;
  std::shared_ptr<ApplicationState> application;
  std::shared_ptr<const ContentOrigin> origin;  // the file it was opened from, for saving into its kind
  int undoEntries = 0;
  int revisions = 0;
  EditNotes editNotes;

  // --- the file it is kept in ---
  std::u16string fullName;  // the path it was opened from or last saved as; empty: never saved
  int untitledNumber = 0;   // N of "文档N", the name of a document never saved
  // Edits so far; Saved is true while it equals `savedAtChange` (set when opened or saved).
  int Changes() const { return changes_; }
  int savedAtChange = 0;

  // --- layout, computed once per change ---
  const PageLayout& Layout() const;  // of LayoutInputOf (LayoutInputOf.h)
  bool LaidOut() const { return layout_.has_value(); }  // since the last change
  // A test of the layout, not the document's (no file holds it, no undo entry): the page holding
  // main-story offset `anchor` gets `lines` more lines of room (RoomAdjustment, Pagination.h). The
  // anchor moves with edits as a bookmark's start does; zero lines only keep it tracked.
  void AdjustRoom(int lines, int anchor);
  // The adjustment with its anchor where it stands now; none when never set.
  std::optional<RoomAdjustment> Room() const;

 private:
  void Edited();
  void PruneBookmarks();
  // Whether a paragraph of list `own` shows a number in style `style`.
  bool Numbered(const ListReference& own, const std::u16string& style);
  bool DeleteAroundTableMarks(StoryId story, int start, int end);

  int changes_ = 0;
  FontTable fonts_;
  Story main_;
  std::vector<StyleRecord> styles_;
  mutable std::size_t styleFound_ = 0;  // where FindStyle found a style last
  // Bookmarks in the order they were added, sorted on demand; found by their names, folded.
  std::vector<std::unique_ptr<BookmarkRecord>> bookmarks_;
  bool bookmarksSorted_ = true;
  FoldedNameMap<BookmarkRecord*> bookmarksByName_;
  std::vector<std::unique_ptr<KeptRecord>> kept_;
  PageSetupValues page_;
  HeaderFooterRecord headers_[3], footers_[3];
  int headerFooterCount_ = 3;
  int seenDrops_ = 0;
  int bookmarkRemovals_ = 0;
  int roomLines_ = 0;
  std::unique_ptr<Span> roomAnchor_;
  mutable std::optional<PageLayout> layout_;
};

}  // namespace docmodel
