#pragma once
// One page of the preview as an SVG picture, in points: the page box, the margins, every line
// where docmodel placed it (characters one font size wide when full-width, half otherwise, spread
// over the line's width), the header and footer as shown on that page, and the blank-page note.

#include <optional>
#include <string>
#include <vector>

#include "docmodel/WordProcessor.h"

namespace tools {

// The CSS font-family list for a word-processor font name, with CJK-capable fallbacks.
std::string FontFamilyOf(std::u16string_view fontName);

// What the pictures need of the document besides the pages' lines, read once per paragraph.
class PreviewDocument {
 public:
  // `noteText`: the blank-page note's text; empty when there is none.
  PreviewDocument(const docmodel::DocumentView& view, std::u16string noteText);

  struct ParagraphLook {
    std::string fontFamilyXml;  // the CSS font-family list, escaped for an attribute
    bool bold = false;
    bool note = false;  // the paragraph is the blank-page note
  };
  const ParagraphLook& Paragraph(int number);

  // The header or footer shown on `page`, as its layout chose it.
  docmodel::HeaderFooterSnapshot HeaderOn(const docmodel::PageSnapshot& page) const;
  docmodel::HeaderFooterSnapshot FooterOn(const docmodel::PageSnapshot& page) const;

  const docmodel::PageSetupValues& Setup() const { return setup_; }

 private:
  const docmodel::DocumentView& view_;
  std::u16string noteText_;
  docmodel::PageSetupValues setup_;
  std::vector<std::optional<ParagraphLook>> looks_;
};

std::string RenderPageSvg(const docmodel::PageSnapshot& page, PreviewDocument& document);

}  // namespace tools
