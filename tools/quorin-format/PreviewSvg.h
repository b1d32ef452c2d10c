#pragma once
// One page of the preview as an SVG picture, in points: the page box, the margins, every line
// where docmodel placed it (characters one font size wide when full-width, half otherwise, spread
// over the line's width), the header and footer as shown on that page, and the blank-page note.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "docmodel/objects/WordProcessor.h"

namespace tools {

// The CSS font-family list for a word-processor font name, with CJK-capable fallbacks.
std::string FontFamilyOf(std::u16string_view fontName);

// What the pictures need of the document besides the pages' lines, all read when it is made:
// pages are then drawn on several threads, which read only this and the pages.
class PreviewDocument {
 public:
  // `noteText`: the blank-page note's text; empty when there is none.
  PreviewDocument(const docmodel::DocumentView& view, std::u16string noteText);
  PreviewDocument(const PreviewDocument&) = delete;
  PreviewDocument& operator=(const PreviewDocument&) = delete;

  struct ParagraphLook {
    std::string_view fontFamilyXml;  // the CSS font-family list, escaped for an attribute
    bool bold = false;
    bool note = false;  // the paragraph is the blank-page note
  };
  const ParagraphLook& Paragraph(int number) const { return looks_.at(static_cast<std::size_t>(number)); }

  // The header or footer shown on `page`, as its layout chose it.
  const docmodel::HeaderFooterSnapshot& HeaderOn(const docmodel::PageSnapshot& page) const;
  const docmodel::HeaderFooterSnapshot& FooterOn(const docmodel::PageSnapshot& page) const;

  const docmodel::PageSetupValues& Setup() const { return setup_; }

 private:
  docmodel::PageSetupValues setup_;
  std::map<std::u16string, std::string, std::less<>> families_;  // by font name
  std::vector<ParagraphLook> looks_;                             // by paragraph number; 0 unused
  std::array<docmodel::HeaderFooterSnapshot, 3> headers_, footers_;  // by index - 1
};

std::string RenderPageSvg(const docmodel::PageSnapshot& page, const PreviewDocument& document);

}  // namespace tools
