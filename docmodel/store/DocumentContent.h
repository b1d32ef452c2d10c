#pragma once
// A document's whole content as plain values, for file formats: a document store made from content
// read from a file, and everything a store holds read back to write one. Fonts and paragraph
// formats are the direct formatting with its field masks, so that what a style gives and what a
// paragraph or run overrides stay apart through a load and a save.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "docmodel/text/KeptMarkup.h"
#include "docmodel/text/Story.h"
#include "docmodel/text/Values.h"

namespace docmodel {

// Characters sharing one direct font.
struct ContentRun {
  int length = 0;
  FontOverride font;  // mask 0: the style's font
};

struct ContentParagraph {
  std::u16string text{};         // without the paragraph mark; no "\r"
  std::vector<ContentRun> runs{};  // cover text.size() + 1 characters, the mark last; empty: no direct font
  std::u16string style{};        // empty: the Normal style (the header or footer style in those stories)
  FormatOverride format{};       // direct paragraph formatting (border bits after the format fields)
  float fitTextWidth = 0;        // points; 0 none
  int tableDepth = 0;            // 0 in the body, else the nesting of the table whose cell holds it
  MarkKind mark = MarkKind::Paragraph;
  std::shared_ptr<const TableMark> tableMark{};  // the cell's or row's properties its mark ends
  std::shared_ptr<const std::string> keptFormat{};  // a <w:pPr> of what docmodel does not format (list numbering)
  ListReference list{};                              // its own list numbering
  std::shared_ptr<const SectionBreak> sectionEnd{};  // the section its mark ends (not the last section)
};

// What a file held beyond its content (a Word file's other parts), for writing the document back
// into a file of the same kind; the file format's reader makes it and its writer reads it.
struct ContentOrigin {
  virtual ~ContentOrigin() = default;
};

struct ContentHeaderFooter {
  std::vector<ContentParagraph> paragraphs;  // empty: one empty paragraph
  PageNumberValues pageNumbers;
  // The file's own header or footer where the paragraphs only stand in for it (what docmodel can
  // lay out of a picture, a table or fields it does not model): written back as the file held it
  // while its text is not edited. An edit of the story's text drops it; null: none.
  std::shared_ptr<const ContentOrigin> verbatim{};
};

struct DocumentContent {
  std::vector<ContentParagraph> paragraphs;  // the main story; empty: one empty paragraph
  // Paragraph styles with all their values; a built-in name ("正文", "页眉", "页脚") sets that
  // style's values, and built-in styles missing here keep their defaults.
  std::vector<StyleSnapshot> styles;
  std::vector<BookmarkSnapshot> bookmarks;  // offsets in the main story
  std::vector<KeptSnapshot> kept;           // offsets in the main story, in document order
  PageSetupValues pageSetup;
  std::array<ContentHeaderFooter, 3> headers, footers;  // 1 primary, 2 first page, 3 even pages
  std::shared_ptr<const ListNumbering> lists;           // the lists paragraphs and styles name; null: none
  // With several sections, the last one's setup (the first is `pageSetup`, those between are
  // the paragraphs' `sectionEnd`); null: one section.
  std::shared_ptr<const SectionBreak> lastSection;
  std::shared_ptr<const ContentOrigin> origin;  // the file read, if any; kept by the document
};

class DocumentStore;
struct ApplicationState;

// A new document store holding `content`, with an empty undo list, sharing `application`. Throws
// std::invalid_argument naming the fault when a paragraph names a style the content lacks, runs
// do not cover their paragraph, a text holds a mark, a bookmark is out of range or badly named,
// or kept markup lies outside the text.
std::shared_ptr<DocumentStore> StoreOfContent(const DocumentContent& content,
                                              std::shared_ptr<ApplicationState> application = nullptr);

// Everything the store holds, in the form StoreOfContent takes (styles in the document's order,
// bookmarks in document order).
DocumentContent ContentOfStore(const DocumentStore& store);

}  // namespace docmodel
