#pragma once
// A section of the main story after the first: its own page setup and how it starts. docmodel's
// section (Document.PageSetup, the headers and footers the run formats) is the first; the others
// are kept as the file holds them and laid out with their own page setup.

#include <array>
#include <optional>
#include <string>

#include "docmodel/text/Values.h"

namespace docmodel {

// How a section starts (w:type): on a new page, on the same page, on the next even or odd page.
enum class SectionStart { NextPage, Continuous, EvenPage, OddPage };

struct SectionBreak {
  std::string xml;  // the <w:sectPr> as the file holds it
  PageSetupValues page;
  SectionStart start = SectionStart::NextPage;
  // The room the section's own headers and footers take (1 primary, 2 first page, 3 even pages);
  // a slot it does not give shows the previous section's, as Word links them.
  std::array<std::optional<float>, 3> headerHeights{}, footerHeights{};
};

}  // namespace docmodel
