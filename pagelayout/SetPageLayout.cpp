#include "pagelayout/SetPageLayout.h"

#include "automation/WordDispIds.h"
#include "pagelayout/LayoutValues.h"
#include "pagelayout/SetHeaderFooter.h"

namespace pagelayout {

using automation::AutomationObject;
using automation::Variant;

namespace {

namespace ps = automation::disp::pageSetup;

void SetMarginsAndPaper(const AutomationObject& pageSetup, const params::PageRecord& page) {
  pageSetup.Put(ps::TopMargin, RealValue(page.topMargin));
  pageSetup.Put(ps::BottomMargin, RealValue(page.bottomMargin));
  pageSetup.Put(ps::LeftMargin, RealValue(page.leftMargin));
  pageSetup.Put(ps::RightMargin, RealValue(page.rightMargin));
  pageSetup.Put(ps::Gutter, RealValue(page.gutter));
  pageSetup.Put(ps::GutterPos, IntegerValue(page.gutterPosition));
  pageSetup.Put(ps::PageWidth, RealValue(page.pageWidth));
  pageSetup.Put(ps::PageHeight, RealValue(page.pageHeight));
}

// The grid is measured in the Normal style's font, so that font is set first and assigned back.
void SetDocumentGrid(const AutomationObject& document, const AutomationObject& pageSetup,
                     const params::PageRecord& page) {
  namespace font = automation::disp::font;
  const auto styles = document.Get<AutomationObject>(automation::disp::document::Styles);
  const auto normal = styles.Call<AutomationObject>(automation::disp::styles::Item,
                                                    {Variant::ByRef(Variant::Int(automation::disp::styles::NormalStyle))});
  const auto normalFont = normal.Get<AutomationObject>(automation::disp::style::Font);
  normalFont.Put(font::NameFarEast, Variant::Text(page.gridFontName));
  normalFont.Put(font::Size, RealValue(page.gridFontSize));
  normalFont.Put(font::Bold, IntegerValue(page.gridFontBold));
  normalFont.Put(font::Italic, IntegerValue(page.gridFontItalic));
  normal.Put(automation::disp::style::Font, normalFont.AsArgument());

  pageSetup.Put(ps::CharsLine, RealValue(page.charsPerLine));
  pageSetup.Put(ps::LinesPage, RealValue(page.linesPerPage));
  pageSetup.Put(ps::LayoutMode, IntegerValue(page.gridMode));
}

}  // namespace

void SetPageLayout(automation::HostKind host, AutomationObject document, const params::PageRecord& page) {
  const auto pageSetup = document.Get<AutomationObject>(automation::disp::document::PageSetup);
  SetMarginsAndPaper(pageSetup, page);
  SetHeaderFooter(host, document, page);
  // Exact comparison: a field of blanks still asks for the grid.
  if (page.gridMode != u"") SetDocumentGrid(document, pageSetup, page);
  document.Call(automation::disp::document::UndoClear);
}

}  // namespace pagelayout
