#pragma once
// The styles part of a Word file and docmodel's styles. A Word style inherits from its base style
// and the document defaults; a docmodel style holds all its values, so reading resolves the chain
// and writing gives every value explicitly. Word's Normal, header and footer styles are docmodel's
// "正文", "页眉" and "页脚".

#include <map>
#include <string>
#include <vector>

#include "docmodel/Story.h"
#include "docmodel/Values.h"
#include "docmodel/docx/WordXml.h"

namespace docmodel::docx {

struct StyleSheet {
  std::vector<StyleSnapshot> paragraphStyles;           // with every value resolved
  std::map<std::string, std::u16string> paragraphNames;  // style id -> docmodel name
  std::u16string defaultParagraphStyle = u"正文";        // the style of a paragraph that names none
  std::map<std::string, FontOverride> characterStyles;   // style id -> its resolved values over the paragraph's
  std::map<std::u16string, std::string> ids;             // docmodel name -> style id, to write the same ids back
};

// `styles` is null for a file without a styles part: docmodel's built-in styles then.
StyleSheet ReadStyles(const pugi::xml_document* styles, Notes& notes);

// Replaces the paragraph styles of `styles` (a styles part, or an empty document for a new file)
// by `paragraphStyles`, keeping its other styles and defaults. `ids` gives the ids of styles read
// from the file; other styles get new ones. Returns the id written for each style name. Spacing
// in line units also gets its points, `lineUnit` each.
std::map<std::u16string, std::string> WriteStyles(pugi::xml_document& styles, const std::vector<StyleSnapshot>& paragraphStyles,
                                                  const std::map<std::u16string, std::string>& ids, float lineUnit);

}  // namespace docmodel::docx
