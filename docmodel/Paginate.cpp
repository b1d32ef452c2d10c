#include <algorithm>

#include "docmodel/Pagination.h"

namespace docmodel {

namespace {

constexpr float kLineFactor = 1.3f;

float LargestSize(const LayoutParagraph& paragraph) {
  float largest = 0;
  for (const SizedRun& run : paragraph.runs) largest = std::max(largest, run.fontSize);
  return largest > 0 ? largest : 10.5f;
}

}  // namespace

PageLayout Paginate(const LayoutInput& input) {
  const PageSetupValues& setup = input.page;
  const float textHeight = setup.pageHeight - setup.topMargin - setup.bottomMargin;
  const float textWidth = setup.pageWidth - setup.leftMargin - setup.rightMargin - setup.gutter;
  PageLayout layout;
  auto newPage = [&](int start) {
    PageSnapshot page;
    page.number = static_cast<int>(layout.pages.size()) + 1;
    page.start = start;
    page.width = setup.pageWidth;
    page.height = setup.pageHeight;
    layout.pages.push_back(std::move(page));
  };
  newPage(input.paragraphs.empty() ? 0 : input.paragraphs.front().start);
  float used = 0;
  for (std::size_t i = 0; i < input.paragraphs.size(); ++i) {
    const LayoutParagraph& paragraph = input.paragraphs[i];
    const float height = LargestSize(paragraph) * kLineFactor;
    if (used > 0 && used + height > textHeight) {
      newPage(paragraph.start);
      used = 0;
    }
    LineSnapshot line;
    line.paragraph = static_cast<int>(i) + 1;
    line.start = paragraph.start;
    line.end = paragraph.start + static_cast<int>(paragraph.text.size()) + 1;
    line.top = setup.topMargin + used;
    line.height = height;
    line.left = setup.leftMargin + setup.gutter;
    line.width = textWidth;
    line.fontSize = LargestSize(paragraph);
    line.text = paragraph.text;
    layout.pages.back().lines.push_back(std::move(line));
    layout.paragraphPage.push_back(layout.pages.back().number);
    used += height;
  }
  return layout;
}

int PageLayout::PageOf(int offset) const {
  auto after = std::upper_bound(pages.begin(), pages.end(), offset,
                                [](int value, const PageSnapshot& page) { return value < page.start; });
  return after == pages.begin() ? 1 : static_cast<int>(after - pages.begin());
}

int PageLayout::PageStart(int number) const {
  if (pages.empty()) return 0;
  const int index = std::clamp(number, 1, static_cast<int>(pages.size())) - 1;
  return pages[index].start;
}

}  // namespace docmodel
