#pragma once
// Reading one story of a Word file (the body, a header or a footer) into docmodel's paragraphs.
// In the body, tables give their cells' paragraphs with the marks that end cells and rows, and
// what docmodel does not format (pictures, fields' codes, hyperlinks, comments, notes' references,
// content controls, tracked changes, list numbering, hidden bookmarks; between the body's
// paragraphs content controls, custom XML and embedded documents) is kept verbatim where it
// stands. Headers and footers keep text and a page number only: other content refuses the story
// with a DocxError naming it and where it stands (the file's reader then keeps the part whole).
// Formatting docmodel does not keep goes to the notes.

#include <string>
#include <vector>

#include "docmodel/docx/StylesXml.h"
#include "docmodel/store/DocumentContent.h"

namespace docmodel::docx {

struct StoryContent {
  std::vector<ContentParagraph> paragraphs;
  std::vector<BookmarkSnapshot> bookmarks;  // main story only
  std::vector<KeptSnapshot> kept;           // main story only
  // Main story only, nodes of the part read (valid while its document lives), so that the reader
  // of the whole file needs not parse what was kept of them again: the <w:sectPr> of each
  // paragraph that ends a section, in story order, and each footnote reference's note id by the
  // index of its kept piece.
  std::vector<pugi::xml_node> sectionBreaks;
  std::vector<std::pair<std::size_t, std::string>> footnotes;
  bool pageNumber = false;                  // a header or footer with a page-number paragraph
  int pageNumberAlignment = 1;              // docmodel's codes: 0 left, 1 centre, 2 right, 3 inside, 4 outside
};

enum class StoryKind { Main, HeaderFooter };

// `where` names the story in messages ("the main text", "the first-page footer").
StoryContent ReadStory(pugi::xml_node container, StoryKind kind, const StyleSheet& styles, const std::string& where, Notes& notes);

}  // namespace docmodel::docx
