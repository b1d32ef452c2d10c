#pragma once
// A document laid out on a small page, so that tests can place segments on page boundaries by
// counting lines: the text box holds ten lines of ten 10-point CJK characters, 13 points a line.

#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "automation/HostKind.h"
#include "docmodel/objects/WordProcessor.h"
#include "params/PlacementSettings.h"
#include "params/SegmentRecord.h"

namespace engine::notetest {

using automation::AutomationObject;
using automation::HostKind;

// One segment of variant "1", unmarked. Its bookmark covers its blank paragraphs too, as the
// styling step leaves a segment with empty lines before or after it.
struct Row {
  std::u16string kind;
  std::u16string text;
  int blanksBefore = 0;
  int blanksAfter = 0;
  bool keepTogether = false;
};

// `lines` body segments ("WritContent") of one line each, followed by `closing`.
std::vector<Row> BodyThen(int lines, std::vector<Row> closing);

// The page box of the small page: 180 x 230 points, margins 40 left and right, 50 top and bottom,
// the header and footer 30 points from the edges, within the margins.
constexpr float kMarginTopBottom = 50, kMarginLeftRight = 40;

class PagedDocument {
 public:
  PagedDocument(HostKind host, const std::vector<Row>& rows);

  HostKind host;
  docmodel::WordProcessor processor;
  params::SegmentTable segments;
  AutomationObject document;

  docmodel::DocumentView View() const { return processor.View(document); }
  docmodel::CallJournal& Journal() { return processor.Journal(); }

  std::vector<std::u16string> Texts() const;  // paragraph texts, in order
  // The paragraph holding exactly `text` (fails the test when there is none).
  docmodel::ParagraphSnapshot Paragraph(std::u16string_view text) const;
  // The texts the bookmarks of the segments of `kind` cover, in segment order; a segment whose
  // bookmark is gone gives "(no bookmark)".
  std::vector<std::u16string> SegmentTexts(std::u16string_view kind) const;
  // Gives the body segments the style "quorinWritContent1" with an exact line spacing.
  void StyleBody(float lineSpacing);
  // Puts the window in draft view with display option 0x11 on, as a user may have left it.
  void ShowDraftView();
};

// The values written by the puts of one member, in order.
std::vector<float> WrittenValues(const docmodel::CallJournal& journal, std::u16string_view object,
                                 std::u16string_view member);

}  // namespace engine::notetest
