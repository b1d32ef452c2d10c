#pragma once
// The section properties of a Word file (w:sectPr) and docmodel's page setup and page numbering.
// Different odd and even pages and a gutter at the top are document settings (settings.xml).

#include <string>
#include <vector>

#include "docmodel/docx/WordXml.h"
#include "docmodel/text/Values.h"

namespace docmodel::docx {

// Page size, margins, distances, first-page switch, numbering and document grid of `sectPr`.
// The grid's character pitch is counted in characters of `normalSize` points (the Normal style).
void ReadSection(XmlNode sectPr, float normalSize, PageSetupValues& page, PageNumberValues& numbering, Notes& notes);
void ReadSettings(XmlNode settings, PageSetupValues& page);

struct StoryReference {
  std::string element;  // "w:headerReference" or "w:footerReference"
  std::string type;     // "default", "first", "even"
  std::string id;       // relationship id
};

// Fills the empty `sectPr`: the references, then the page values, keeping the children of
// `original` that docmodel does not model (columns, page borders, line numbers, ...).
void WriteSection(XmlNode sectPr, const PageSetupValues& page, const PageNumberValues& numbering, float normalSize,
                  const std::vector<StoryReference>& references, XmlNode original);
// Sets the two settings in `settings` (a w:settings element), in the schema's order.
void WriteSettings(XmlNode settings, const PageSetupValues& page);

}  // namespace docmodel::docx
