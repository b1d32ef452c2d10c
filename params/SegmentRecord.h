#pragma once
// One record of the segment list: which part of the judgment paragraph k + 1 is.

#include <map>
#include <string>

namespace params {

struct SegmentRecord {
  std::u16string index;         // field 0: the host's number, used only for the bookmark name
  std::u16string currentText;   // field 1: the paragraph's text as the host read it
  std::u16string kind;          // field 2: SegmentKind keyword ("CourtName", "Judge", ...)
  std::u16string targetText;    // field 3: the text the paragraph is to hold; empty removes it
  std::u16string variant;       // field 4: StyleVariant "0", "1" or "2"
  std::u16string mark;          // field 5: "t", "p", "s" or empty
  std::u16string bookmarkName;  // field 6: computed by the parser
};

// Position in the segment list (0, 1, 2, ...; not field 0) to its record.
using SegmentTable = std::map<int, SegmentRecord>;

}  // namespace params
