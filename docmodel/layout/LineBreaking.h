#pragma once
// Breaking one paragraph into lines: greedy by character width, with the paragraph's indents,
// alignment, line spacing, fitted text width and East Asian typography (line-start and line-end
// rules, hanging punctuation, Asian/Latin spacing, the character grid).

#include <vector>

#include "docmodel/layout/LineMetrics.h"
#include "docmodel/layout/Pagination.h"

namespace docmodel {

// One line of a paragraph, before it is placed on a page.
struct LineBox {
  int start = 0, end = 0;  // offsets inside the paragraph; the last line's end is behind the mark
  double height = 0;       // by the line-spacing rule
  double left = 0;         // from the text box's left edge, after indents and alignment
  double width = 0;        // text on the line (trailing spaces hang outside it)
  float fontSize = 0;      // largest on the line, the mark included on the last line
  bool breaksPage = false; // ends with a page or column break: the next line starts a new page
};

// Manual breaks as the story holds them: a page break, a column break (Word's character 14) and
// a text-wrapping break.
inline constexpr char16_t kPageBreak = u'\f', kColumnBreak = u'\u000E', kLineBreak = u'\v';

// Appends the lines of `paragraph` (1-based `number`) to `lines`. Throws std::invalid_argument,
// naming the paragraph, when its font runs do not cover its text and mark.
void BreakParagraph(const LayoutParagraph& paragraph, int number, const TextBox& box,
                    std::vector<LineBox>& lines);

}  // namespace docmodel
