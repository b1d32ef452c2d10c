#pragma once
// Plain values that describe a docmodel document: formats, styles, page setup, headers and
// footers, pages. Lengths are points unless a name says characters or lines.

#include <array>
#include <string>
#include <vector>

#include "docmodel/text/ListNumbering.h"

namespace docmodel {

// Character formatting. In a style: the style's values; in a snapshot: the effective values.
struct FontValues {
  std::u16string nameFarEast = u"宋体";
  std::u16string nameAscii = u"Times New Roman";
  std::u16string name = u"宋体";
  float size = 10.5f;
  int bold = 0, italic = 0, underline = 0, underlineColor = -16777216;
  int strikeThrough = 0, doubleStrikeThrough = 0, outline = 0, emboss = 0, shadow = 0;
  int hidden = 0, smallCaps = 0, allCaps = 0, color = -16777216, engrave = 0, subscript = 0;
  int scaling = 100;
  float kerning = 0.0f;
  int animation = 0;
  float spacing = 0.0f;
  // The WPS-only members (profile Wps), by DISPID: 0x89 colour, 0x68, 0x69, 0x6F, 0x6A.
  int wpsColor = -16777216, wps68 = 0, wps69 = 0, wps6F = 0, wps6A = 0;
  friend bool operator==(const FontValues&, const FontValues&) = default;
};

// Border line styles, 0 = none: top, left, bottom, right.
using BorderValues = std::array<int, 4>;

struct ParagraphFormatValues {
  float leftIndent = 0, rightIndent = 0, firstLineIndent = 0;
  float characterUnitLeftIndent = 0, characterUnitRightIndent = 0, characterUnitFirstLineIndent = 0;
  float spaceBefore = 0, spaceAfter = 0;
  int spaceBeforeAuto = 0, spaceAfterAuto = 0;
  float lineUnitBefore = 0, lineUnitAfter = 0;
  int lineSpacingRule = 0;  // 0 single, 1 1.5 lines, 2 double, 3 at least, 4 exactly, 5 multiple
  float lineSpacing = 12;   // points (multiple: 12 = one line)
  int alignment = 0;        // 0 left, 1 centre, 2 right, 3 justified
  int widowControl = -1, keepWithNext = 0, keepTogether = 0, pageBreakBefore = 0, noLineNumber = 0;
  int outlineLevel = 10;
  // East Asian typography, on by default as in Word's Chinese templates: line-start and line-end
  // rules (w:kinsoku), punctuation hanging past the right indent (w:overflowPunct), space between
  // Asian text and Latin letters (w:autoSpaceDE) and digits (w:autoSpaceDN). Lines snap to the
  // document grid unless disableLineHeightGrid (w:snapToGrid off).
  int farEastLineBreakControl = -1, hangingPunctuation = -1;
  int addSpaceBetweenFarEastAndAlpha = -1, addSpaceBetweenFarEastAndDigit = -1;
  int disableLineHeightGrid = 0;
  BorderValues borders = {0, 0, 0, 0};
  friend bool operator==(const ParagraphFormatValues&, const ParagraphFormatValues&) = default;
};

struct ParagraphSnapshot {
  std::u16string text;                 // without the paragraph mark
  std::u16string style;                // name of its paragraph style
  ParagraphFormatValues format;        // effective (style, then direct formatting)
  FontValues font;                     // effective font of its first character (the mark if empty)
  float fitTextWidth = 0;              // points; 0 none
  int start = 0, end = 0;              // character offsets; end is behind the mark
  int page = 0;                        // page on which the paragraph starts, 1-based
};

struct BookmarkSnapshot {
  std::u16string name;
  int start = 0, end = 0;
  friend bool operator==(const BookmarkSnapshot&, const BookmarkSnapshot&) = default;
};

struct StyleSnapshot {
  std::u16string name;
  int type = 1;  // 1 paragraph
  bool builtIn = false;
  FontValues font;
  ParagraphFormatValues format;
  ListReference list{};  // the list numbering the style gives its paragraphs
};

// The text columns of a section (w:cols). Equal columns share the text width less the spaces
// between them; unequal ones give each column's width and the space after it.
struct TextColumns {
  int count = 1;
  float spacing = 36;                 // between equal columns (w:space, 720 twips when absent)
  std::vector<float> widths, spaces;  // unequal columns (w:equalWidth off, w:col); empty: equal
  friend bool operator==(const TextColumns&, const TextColumns&) = default;
};

struct PageSetupValues {
  float topMargin = 72, bottomMargin = 72, leftMargin = 90, rightMargin = 90;
  float gutter = 0;
  int gutterPosition = 0;
  float pageWidth = 595.3f, pageHeight = 841.9f;
  float headerDistance = 42.55f, footerDistance = 49.6f;
  int oddAndEvenPagesHeaderFooter = 0, differentFirstPageHeaderFooter = 0;
  float charsLine = 39, linesPage = 44;
  int layoutMode = 0;  // document grid: 0 none, 1 lines and characters, 2 lines only, 3 characters aligned
  TextColumns columns{};  // read from a Word file; the automation calls do not reach them
  friend bool operator==(const PageSetupValues&, const PageSetupValues&) = default;
};

struct PageNumberValues {
  bool present = false;      // a page-number field is in this header/footer
  int alignment = 1;         // 0 left, 1 centre, 2 right, 3 inside, 4 outside
  bool firstPage = true;     // the firstPage argument of PageNumbers.Add
  bool restartNumberingAtSection = false;
  int startingNumber = 1;
  int numberStyle = 0;
  friend bool operator==(const PageNumberValues&, const PageNumberValues&) = default;
};

// What edits did that the user should hear of, counted since the document was opened: tracked
// changes accepted (each insertion and deletion once), and paragraphs of the main text whose list
// number went when a new style that numbers nothing replaced the style that numbered them.
struct EditNotes {
  int insertionsAccepted = 0;
  int deletionsAccepted = 0;
  int numbersDropped = 0;
  friend bool operator==(const EditNotes&, const EditNotes&) = default;
};

struct HeaderFooterSnapshot {
  bool exists = false;        // present in HeadersFooters.Count
  std::u16string text;        // the story's text, a page number shown as "{PAGE}"
  std::u16string style;
  FontValues font;            // effective font of its first paragraph
  ParagraphFormatValues format;
  PageNumberValues pageNumbers;
};

struct LineSnapshot {
  int paragraph = 0;          // 1-based
  int start = 0, end = 0;     // character offsets of the line's text
  float top = 0, height = 0;  // points from the page's top edge
  float left = 0, width = 0;  // text box of the line
  float fontSize = 0;
  std::u16string text;
};

struct PageSnapshot {
  int number = 0;             // 1-based physical page
  int start = 0;              // offset of its first character
  float width = 0, height = 0;
  std::vector<LineSnapshot> lines;
  int headerFooter = 1;       // index of the header and footer it shows: 1 primary, 2 first, 3 even
  float headerTop = 0, headerHeight = 0;  // points from the page's top edge
  float footerTop = 0, footerHeight = 0;
  float bodyTop = 0, bodyBottom = 0;      // where its body text may stand
  std::u16string headerText, footerText;  // as shown on that page, page number filled in
};

struct SelectionSnapshot {
  std::u16string story;       // "main", "header", "footer"
  int start = 0, end = 0;
};

struct DisplayState {
  int viewType = 3;           // 3 print layout
  bool viewOption11 = true;   // the View option with DISPID 0x11
  bool screenUpdating = true;
  bool visible = false;
};

}  // namespace docmodel
