#pragma once
// The styles part of a Word file and docmodel's styles. A Word style inherits from its base style
// and the document defaults; a docmodel style holds all its values, so reading resolves the chain
// and writing gives every value explicitly. Word's Normal, header and footer styles are docmodel's
// "正文", "页眉" and "页脚".

#include <map>
#include <set>
#include <string>
#include <vector>

#include "docmodel/docx/ThemeFontsXml.h"
#include "docmodel/docx/WordXml.h"
#include "docmodel/store/DocumentContent.h"
#include "docmodel/text/Story.h"
#include "docmodel/text/Values.h"

namespace docmodel::docx {

struct StyleSheet {
  std::vector<StyleSnapshot> paragraphStyles;           // with every value resolved
  std::map<std::string, std::u16string> paragraphNames;  // style id -> docmodel name
  std::u16string defaultParagraphStyle = u"正文";        // the style of a paragraph that names none
  std::map<std::string, FontOverride> characterStyles;   // style id -> its resolved values over the paragraph's
  std::map<std::u16string, std::string> ids;             // docmodel name -> style id, to write the same ids back
  // What each style holds that docmodel does not keep; it matters only where the style is used.
  std::map<std::u16string, Notes> paragraphNotes;  // by docmodel name
  std::map<std::string, Notes> characterNotes;     // by style id
  ThemeFonts theme;  // the faces the theme references of styles and runs name
};

// Adds to `ids` the character styles that the runs of `story` (a part's XML) name.
void CollectCharacterStyles(pugi::xml_node story, std::set<std::string>& ids);

// Adds to `notes` what the styles in use hold that docmodel does not keep: the paragraph styles of
// `content`'s paragraphs (main text, headers and footers) and the character styles `characterIds`.
void NoteStylesInUse(const StyleSheet& sheet, const DocumentContent& content, const std::set<std::string>& characterIds, Notes& notes);

// `styles` is null for a file without a styles part: docmodel's built-in styles then. `notes`
// receives what the document defaults hold that docmodel does not keep; what a style holds goes
// to the sheet's notes, for NoteStylesInUse.
StyleSheet ReadStyles(const pugi::xml_document* styles, const ThemeFonts& theme, Notes& notes);

// Replaces the paragraph styles of `styles` (a styles part, or an empty document for a new file)
// by `paragraphStyles`, keeping its other styles and defaults. `ids` gives the ids of styles read
// from the file; other styles get new ones. Returns the id written for each style name. Spacing
// in line units also gets its points, `lineUnit` each. A style's font that is one of `theme`'s
// is written as the theme reference.
std::map<std::u16string, std::string> WriteStyles(pugi::xml_document& styles, const std::vector<StyleSnapshot>& paragraphStyles,
                                                  const std::map<std::u16string, std::string>& ids, float lineUnit, const ThemeFonts& theme);

}  // namespace docmodel::docx
