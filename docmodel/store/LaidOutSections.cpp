#include <vector>

#include "docmodel/store/DocumentStore.h"

namespace docmodel {

// The sections after the first: each starts behind a paragraph whose mark ends a section and
// takes the setup of the break that ends it; the last one, behind the last break, the setup of
// the document's last section (the first section's without one).
std::vector<LayoutSection> DocumentStore::SectionsOf(const std::vector<LayoutParagraph>& paragraphs) const {
  std::vector<int> breaks;
  const int count = static_cast<int>(paragraphs.size());
  for (int i = 0; i < count; ++i)
    if (main_.Paragraph(i).props.sectionEnd) breaks.push_back(i);
  std::vector<LayoutSection> sections;
  for (std::size_t k = 0; k < breaks.size(); ++k) {
    const int first = breaks[k] + 1;
    if (first >= count) break;
    const SectionBreak* setup = k + 1 < breaks.size() ? main_.Paragraph(breaks[k + 1]).props.sectionEnd.get() : lastSection.get();
    if (setup) sections.push_back({first, setup->page, setup->start, setup->headerHeights, setup->footerHeights});
    else sections.push_back({first, page_, SectionStart::NextPage, {}, {}});
  }
  return sections;
}

}  // namespace docmodel
