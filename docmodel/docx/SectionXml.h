#pragma once
// The section properties of a Word file (w:sectPr) and docmodel's page setup and page numbering.
// Different odd and even pages and a gutter at the top are document settings (settings.xml).

#include <string>
#include <vector>

#include "docmodel/docx/WordXml.h"
#include "docmodel/text/Values.h"

namespace docmodel::docx {

// Page size, margins, distances, first-page switch, numbering, text columns and document grid of
// `sectPr`.
// The grid's character pitch is counted in characters of `normalSize` points (the Normal style).
void ReadSection(pugi::xml_node sectPr, float normalSize, PageSetupValues& page, PageNumberValues& numbering);
void ReadSettings(pugi::xml_node settings, PageSetupValues& page);

struct StoryReference {
  std::string element;  // "w:headerReference" or "w:footerReference"
  std::string type;     // "default", "first", "even"
  std::string id;       // relationship id
};

// Fills the empty `sectPr`: the references, then the page values, keeping the children of
// `original` that docmodel does not model (columns, page borders, line numbers, ...).
void WriteSection(pugi::xml_node sectPr, const PageSetupValues& page, const PageNumberValues& numbering, float normalSize,
                  const std::vector<StoryReference>& references, pugi::xml_node original);
// Sets the two settings in `settings` (a w:settings element), in the schema's order.
void WriteSettings(pugi::xml_node settings, const PageSetupValues& page);

}  // namespace docmodel::docx
