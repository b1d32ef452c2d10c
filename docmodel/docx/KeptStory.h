#pragma once
// A header or footer of a Word file that docmodel cannot read whole (a picture, a table, a frame,
// fields beside the page number): its part goes back as the file held it while the story is not
// edited, and docmodel holds a stand-in of its paragraphs' text in their styles, which lays out
// roughly where the file's would. An edit of the story (the run empties every header and footer
// of the first section) replaces the part with what docmodel then holds.

#include <string>

#include "docmodel/docx/StylesXml.h"
#include "docmodel/store/DocumentContent.h"

namespace docmodel::docx {

struct KeptStoryPart : ContentOrigin {
  std::string relationshipId;  // how the section names the part
  std::string part;            // the part's name in the package
  ContentHeaderFooter asRead;  // the stand-in as read (without `verbatim`), which the story must still be
};

// The stand-in of the header or footer part `root` (w:hdr, w:ftr): one paragraph per w:p, nested
// ones (in tables, text boxes) included, with the text of its own runs (a field's shown result
// too) and its style.
std::vector<ContentParagraph> StandInParagraphs(pugi::xml_node root, const StyleSheet& sheet);

// Whether `story` is still `asRead`: the same paragraphs (text, style, direct formatting, fonts;
// an empty style read as `defaultStyle`) and page numbers.
bool StillAsRead(const ContentHeaderFooter& story, const ContentHeaderFooter& asRead, const std::u16string& defaultStyle);

}  // namespace docmodel::docx
