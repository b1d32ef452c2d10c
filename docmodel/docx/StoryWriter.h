#pragma once
// Writing one docmodel story as the paragraphs of a Word file (the body, a header or a footer):
// styles by id, direct formatting, fitted widths, bookmarks, kept markup where it stands, tables
// from the marks that end their cells and rows, and a header's or footer's page number as a PAGE
// field in a frame of its own, first.

#include <map>
#include <string>
#include <vector>

#include "docmodel/docx/ThemeFontsXml.h"
#include "docmodel/docx/WordXml.h"
#include "docmodel/store/DocumentContent.h"

namespace docmodel::docx {

struct StoryStyles {
  const std::map<std::u16string, std::string>* ids;  // style name -> id
  std::u16string defaultStyle;                       // for paragraphs whose style is empty
  const std::vector<StyleSnapshot>* styles;          // for the font size behind indents in characters
  float lineUnit;                                    // points of one line unit of spacing
  const ThemeFonts* theme;                           // the package's theme fonts, for the references kept
};

// Appends the paragraphs to `container`. `pageNumber` is null for the main story. `fitId` numbers
// the fitted-width regions across the document. Throws DocxError for text a Word file cannot
// hold (control characters that stand for no kept markup), naming the paragraph.
void WriteStory(pugi::xml_node container, const std::vector<ContentParagraph>& paragraphs, const StoryStyles& styles,
                const std::vector<BookmarkSnapshot>& bookmarks, const std::vector<KeptSnapshot>& kept,
                const PageNumberValues* pageNumber, int& fitId, const std::string& where);

}  // namespace docmodel::docx
