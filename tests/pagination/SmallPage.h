#pragma once
// A page small enough to reason about by hand: the text box is 100 points wide and 130 high, so
// ten CJK characters of 10 points fill a line and ten single-spaced 10-point lines (13 points
// each) fill a page.

#include <deque>
#include <string>
#include <vector>

#include "docmodel/layout/Pagination.h"

namespace pagination_test {

inline docmodel::PageSetupValues SmallPage() {
  docmodel::PageSetupValues page;
  page.pageWidth = 180;
  page.pageHeight = 230;
  page.leftMargin = page.rightMargin = 40;
  page.topMargin = page.bottomMargin = 50;
  page.gutter = 0;
  page.layoutMode = 0;
  return page;
}

// Paragraphs appended one after another in the main story.
struct Story {
  std::deque<std::u16string> texts;  // what the paragraphs view
  docmodel::LayoutInput input = [] {
    docmodel::LayoutInput small;
    small.page = SmallPage();
    return small;
  }();

  docmodel::LayoutParagraph& Add(std::u16string text, float size = 10) {
    docmodel::LayoutParagraph paragraph;
    paragraph.start = NextStart();
    paragraph.runs = {{static_cast<int>(text.size()) + 1, size}};
    paragraph.text = texts.emplace_back(std::move(text));
    input.paragraphs.push_back(std::move(paragraph));
    return input.paragraphs.back();
  }

  // A paragraph of `lines` full lines of CJK text.
  docmodel::LayoutParagraph& AddLines(int lines) {
    return Add(std::u16string(static_cast<std::size_t>(lines) * 10, u'字'));
  }

  // Lines that break anywhere: no widow control.
  docmodel::LayoutParagraph& AddFiller(int lines) {
    auto& paragraph = AddLines(lines);
    paragraph.format.widowControl = 0;
    return paragraph;
  }

  int NextStart() const {
    if (input.paragraphs.empty()) return 0;
    const auto& last = input.paragraphs.back();
    return last.start + static_cast<int>(last.text.size()) + 1;
  }

  docmodel::PageLayout Layout() const { return docmodel::Paginate(input); }
};

// Page by page, each paragraph's number and how many of its lines the page holds:
// "1:8 2:2 / 2:3" is eight lines of paragraph 1 and two of paragraph 2 on page 1, the other
// three of paragraph 2 on page 2.
inline std::string Shape(const docmodel::PageLayout& layout) {
  std::string shape;
  for (const auto& page : layout.pages) {
    if (!shape.empty()) shape += " /";
    int paragraph = 0, count = 0;
    auto flush = [&] {
      if (count == 0) return;
      if (!shape.empty()) shape += ' ';
      shape.append(std::to_string(paragraph)).append(":").append(std::to_string(count));
    };
    for (const auto& line : page.lines) {
      if (line.paragraph != paragraph) {
        flush();
        paragraph = line.paragraph;
        count = 0;
      }
      ++count;
    }
    flush();
  }
  return shape;
}

}  // namespace pagination_test
