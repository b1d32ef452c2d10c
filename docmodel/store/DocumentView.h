#pragma once
// A read-only view of one document's state, for tests, the dump and the preview.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "docmodel/text/Values.h"

namespace docmodel {

class DocumentStore;  // the storage behind one document (docmodel internal)

// Read-only view of one document's state, for tests, the dump and the preview.
class DocumentView {
 public:
  explicit DocumentView(const DocumentStore& store) : store_(&store) {}

  std::u16string Text() const;  // the main story, paragraph marks as "\r"
  int ParagraphCount() const;
  ParagraphSnapshot Paragraph(int number) const;  // 1-based; throws std::out_of_range
  // Each main-story paragraph's list number as Word shows it (Range.ListFormat.ListString); "" when
  // not numbered.
  std::vector<std::u16string> ListStrings() const;
  std::vector<BookmarkSnapshot> Bookmarks() const;  // in document order of their start
  std::optional<StyleSnapshot> Style(std::u16string_view name) const;
  std::vector<std::u16string> StyleNames() const;  // in the order the document holds them
  PageSetupValues PageSetup() const;  // of section 1
  int SectionCount() const;
  // Header or footer `index` (1 primary, 2 first page, 3 even pages) of `section`.
  HeaderFooterSnapshot Header(int index, int section = 1) const;
  HeaderFooterSnapshot Footer(int index, int section = 1) const;
  int PageCount() const;
  std::vector<PageSnapshot> Pages() const;  // laid-out lines per page (preview, tests)
  // The page (1-based) that holds the anchor of the room adjustment (WordProcessor::AdjustRoom);
  // none without one.
  std::optional<int> RoomAnchorPage() const;
  SelectionSnapshot Selection() const;
  DisplayState Display() const;
  int UndoEntries() const;     // entries in the undo list
  int RevisionCount() const;   // revisions not yet accepted
  EditNotes Notes() const;     // what edits did that the user should hear of

 private:
  friend class PageCounting;
  const DocumentStore* store_;
};

}  // namespace docmodel
