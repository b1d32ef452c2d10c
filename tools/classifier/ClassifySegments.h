#pragma once
// Builds the segment list of a document from its paragraph texts, the way a court system does:
// one segment per paragraph with kind, target text, variant and mark.
//
// Parts: a head (country, court, title, case number, in that order), the parties, the body, a
// closing block and attachments, always in this order. Each line is scored for each kind from its
// shape (SegmentRules, KindScores) and the kinds of the whole document are chosen at once, as the
// sequence the order allows with the highest total (BestSequence), so one odd line does not end a
// block: a line that looks like nothing keeps the kind of the block around it. The closing block
// (judges, date, seal and copy notes, clerk) holds at least one signature line and stands directly
// before the attachments or the end; a line that only looks like one elsewhere is body text.
// Whatever is ambiguous is body text ("WritContent"), never a closing kind.
//
// Lines are read without blanks and without the characters that stand for objects (pictures,
// anchors, fields' codes; ReadableText), so a seal or signature picture in a signature line does
// not hide it. A paragraph that holds an object and nothing to read (a picture on a line of its
// own) is kept as it stands, mark "t" and an empty target text, like a paragraph of breaks; one of
// spaces of other kinds only (no-break, zero-width) is a blank one.
//
// Paragraph texts are given without their paragraph marks, as the host reads them from Word; a
// page break is "\f", and so is a section break that stands in place of an empty paragraph's
// mark (as Word's Range.Text shows it).
//
// Target text: the paragraph's text without leading and trailing blanks (ASCII white space, the
// form feed among them, and U+3000); the style gives the indent, so a pasted "　　" would double
// it. A blank paragraph gets an empty target text (the control removes it) and the mark "s", so
// that the placement rules, which pick only unmarked records, never point at a paragraph that is
// gone. A paragraph of blanks and breaks only (a section break in an empty paragraph, a page
// break on a line of its own) is no blank one: it gets the mark "t", which keeps it as it stands,
// and an empty target text; like a blank one it belongs to no zone.
//
// Variants, chosen for the built-in style list:
//
// | kind                         | variant                                | effect of the built-in list     |
// |------------------------------|----------------------------------------|---------------------------------|
// | every kind                   | "1" for the first paragraph of a run,  | "1" is what the placement rule  |
// |                              | "0" for the following ones             | keyword First looks for         |
// | CountryName, CourtName,      | "1"                                    | one line before each heading    |
// | WritName, CaseNum            |                                        |                                 |
// | ManInfo                      | "1" first party, "0" the others        | one line before the parties     |
// | WritContent                  | "1" first, "0" others, "2" the last    | "2": two empty paragraphs after |
// |                              | one when a closing block follows       | it, before the judges           |
// | Judge, Clerk, Other          | "1" first, "0" others                  | no spacing either way           |
// | Date                         | "1"                                    | four empty paragraphs before    |
// |                              |                                        | (room for the seal), one after  |
// | Attach                       | "1" first, "0" others                  | Attach|First breaks the page    |
//
// A run is a sequence of paragraphs of one kind; blank paragraphs and breaks do not interrupt it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/classifier/KindScores.h"

namespace tools {

// Texts are views: of the paragraphs classified (a long document's segments would otherwise hold
// its text twice more), of a parsed list, or of static keywords.
struct Segment {
  std::u16string_view currentText;  // the paragraph as it stands
  std::u16string_view kind;         // SegmentKind keyword
  std::u16string_view targetText;   // empty: the paragraph is removed
  std::u16string_view variant;      // "0", "1" or "2"
  std::u16string_view mark;         // "", "s" (blank paragraphs) or "t" (breaks only: kept)
};

// Why a paragraph got its kind, for a person checking the classification.
struct KindReason {
  bool classified = false;  // false: a blank or kept paragraph, which no part holds
  Column column{};          // the kind as scored (the attachments' first line apart from the rest)
  int score = 0;            // the line's score for its kind (KindScores)
  std::vector<std::pair<Feature, int>> features;  // the features that counted for the kind, with their weights
  bool byContext = false;   // the line alone scores higher for another kind: the block around it decided
};

// One segment per paragraph, in order; the segments view `paragraphs`, which must outlive them.
// With `reasons`, one reason per paragraph is put there too.
std::vector<Segment> ClassifySegments(const std::vector<std::u16string>& paragraphs,
                                      std::vector<KindReason>* reasons = nullptr);
std::vector<Segment> ClassifySegments(std::vector<std::u16string>&&, std::vector<KindReason>* = nullptr) = delete;  // would view a temporary

}  // namespace tools
