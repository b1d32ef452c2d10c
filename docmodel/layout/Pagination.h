#pragma once
// Pagination: where lines and pages break. A pure function of the laid-out content, so the
// document store can compute it once per change and answer every page query from the result.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "docmodel/layout/FaceLines.h"
#include "docmodel/layout/LatinFonts.h"
#include "docmodel/text/KeptMarkup.h"
#include "docmodel/text/ListNumbering.h"
#include "docmodel/text/SectionSetup.h"
#include "docmodel/text/Values.h"

namespace docmodel {

// One run of characters of equal font size, spacing, scaling and Latin font inside a paragraph (the paragraph mark
// included as the paragraph's last character).
struct SizedRun {
  int length = 0;
  float fontSize = 10.5f;
  float spacing = 0;   // Font.Spacing: points added after each character (negative condenses)
  int scaling = 100;   // Font.Scaling: width of each character in percent
  LatinFace latin = LatinFace::None;  // the ASCII slot's font (NameAscii); None: half-width is half the size
  bool bold = false;
  RunLines lines{};    // Word's single lines of its faces; 0: the Latin face's, else kLineFactor
  float objectWidth = 0;  // an inline picture's character: its width (its height gives fontSize)
  friend bool operator==(const SizedRun&, const SizedRun&) = default;
};

// A numbered paragraph's number text, set at the start of its first line in the number's font,
// then the suffix: a tab to the hanging indent or the next default tab stop, a space, or nothing.
struct ListLabel {
  std::u16string text;
  SizedRun font;  // size, spacing, scaling, Latin font and boldness of the number (length unused)
  ListSuffix suffix = ListSuffix::Tab;
  int justification = 0;     // 0 left, 1 centred on, 2 right of the number's position
  float defaultTabStop = 36;  // points
};

struct LayoutParagraph {
  std::u16string_view text;       // without the paragraph mark; held by the story laid out
  std::vector<SizedRun> runs;     // cover text.size() + 1 characters (the mark last)
  ParagraphFormatValues format;   // effective
  float fitTextWidth = 0;         // points; 0 none
  int start = 0;                  // offset of its first character in the main story
  // Footnotes referenced in the paragraph: the reference's index in `text` and the height the
  // note takes at the foot of the page that shows the reference.
  std::vector<std::pair<int, float>> notes;
  // In a table: its depth (0 in the body), what its mark ends, and the cell's or row's
  // properties (a row's carry the table's).
  int tableDepth = 0;
  MarkKind mark = MarkKind::Paragraph;
  std::shared_ptr<const TableMark> tableMark;
  std::optional<ListLabel> label;  // its list number, when numbered
};

// A section after the first: from its first paragraph on, pages take its setup.
struct LayoutSection {
  int firstParagraph = 0;  // 0-based
  PageSetupValues page;
  SectionStart start = SectionStart::NextPage;
  std::array<std::optional<float>, 3> headerHeights{}, footerHeights{};  // its own; else the previous section's
};

// The paragraphs of one header or footer story.
using LayoutStory = std::vector<LayoutParagraph>;

// A test of how close a page decision is: the page that holds offset `anchor` of the main story
// is laid out with `lines` more lines of room in its body (fewer when negative), each as high as
// the line holding the anchor; from that line on, so the lines above it stay where they were.
// Zero lines: every page as it is. A table row split across pages takes it on its first page only.
struct RoomAdjustment {
  int lines = 0;
  int anchor = 0;
};

struct LayoutInput {
  PageSetupValues page;
  std::vector<LayoutParagraph> paragraphs;
  // Headers and footers by index - 1: primary, first page, even pages. An empty story (no
  // paragraphs) takes no room.
  LayoutStory headers[3], footers[3];
  int headerFooterCount = 3;   // indices beyond it fall back to the primary
  float normalFontSize = 10.5f;  // the Normal style's: the character grid's pitch is measured from it
  // False: the lines' texts stay empty. A long document's line texts are a copy of all its text,
  // which the document store's own layout does without (it reads them from its story when asked).
  bool lineTexts = true;
  // The sections after the first (whose setup is `page`, and whose headers and footers are those
  // above), in story order.
  std::vector<LayoutSection> sections;
  RoomAdjustment room;
};

struct PageLayout {
  std::vector<PageSnapshot> pages;          // at least one page
  std::vector<int> paragraphPage;           // page (1-based) on which paragraph i+1 starts
  std::vector<std::pair<int, std::u16string>> listStrings;  // numbered paragraphs (0-based) and their number text
  // Page (1-based) that holds character offset `offset`; offsets past the end give the last page.
  int PageOf(int offset) const;
  // Offset of the first character of page `number` (1-based, clamped to the existing pages).
  int PageStart(int number) const;
  // The number text of paragraph `index` (0-based); empty when it is not numbered.
  std::u16string ListString(int index) const;
};

// The header/footer index (1 primary, 2 first page, 3 even pages) that page `number` shows.
int HeaderFooterIndexOn(const PageSetupValues& page, int headerFooterCount, int number);

// Height of a header or footer laid out in the text box's width: its lines and paragraph spacing.
double StoryHeight(const LayoutStory& story, const PageSetupValues& page);

// Lays out the story by the rules in docmodel/README.md (Pagination). Throws std::invalid_argument,
// naming the paragraph, when a paragraph's runs do not cover its text and mark.
PageLayout Paginate(const LayoutInput& input);

// The number of pages Paginate gives, without making the pages' lines.
int CountPages(const LayoutInput& input);

}  // namespace docmodel
