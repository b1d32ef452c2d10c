#pragma once
// Markup a document holds that docmodel does not format (pictures, fields' codes, hyperlinks,
// comments, notes' references, content controls, tracked changes, tables' properties), kept as
// the file's own text so that saving writes it back where it stood.

#include <memory>
#include <string>

#include "docmodel/text/TableFormat.h"

namespace docmodel {

enum class KeptKind {
  Point,      // zero width: stands between two characters (a floating picture, a field's code)
  Open,       // starts a wrapper of the text after it (a hyperlink, a tracked insertion)
  Close,      // ends the innermost open wrapper
  Character,  // is the story character at its offset (an inline picture, a note's reference)
};

// What accepting the document's revisions does to a wrapper and its text.
enum class Revision { None, Insertion, Deletion };

// One kept piece anchored in the main story.
struct KeptSnapshot {
  int offset = 0;  // a Character's own offset; a point's place
  KeptKind kind = KeptKind::Point;
  std::string xml;  // the element as the file holds it (a wrapper without its content)
  Revision revision = Revision::None;
  // An inline picture's extent in points, which its character takes in the line; for a floating
  // picture that text wraps above and below, its height, which it pushes its paragraph's text down;
  // for a footnote's reference (no width), the height of the note at the foot of its page.
  float width = 0, height = 0;
  // Stands between paragraphs of the body, not in one: a block-level content control or custom
  // XML (Open and Close around the paragraphs and tables they hold), an embedded document (Point).
  bool block = false;
  // A floating object's anchor (a Point): it stays with its paragraph, text inserted at the
  // paragraph's start going before it (Span::anchor).
  bool anchored = false;
  friend bool operator==(const KeptSnapshot&, const KeptSnapshot&) = default;
};

// The story characters that stand for kept objects.
inline constexpr char16_t kObjectCharacter = u'\u0001';     // an inline picture or object
inline constexpr char16_t kNoteReference = u'\u0002';       // a footnote's or endnote's reference mark

// What a paragraph mark ends. Word shows the end of a table cell or row as "\r\a", one position.
enum class MarkKind { Paragraph, CellEnd, RowEnd };

// A table's own properties, shared by the marks of its rows: the values layout reads, and the
// <w:tbl> without rows that saving writes back.
struct KeptTable {
  TableFormat format{};
  std::string xml{};
};

// A cell's or row's own properties, kept with the mark that ends it: the values layout reads (a
// cell's for the end of a cell, a row's and its table's for the end of a row), and the <w:tc> or
// <w:tr> without content that saving writes back.
struct TableMark {
  std::string xml{};
  CellFormat cell{};
  RowFormat row{};
  std::shared_ptr<const KeptTable> table{};
};

}  // namespace docmodel
