#include "docmodel/text/Properties.h"

#include <array>

#include "automation/WordDispIds.h"
#include "docmodel/text/WordErrors.h"

namespace docmodel {

std::span<const FontField> FontFields() {
  using F = FontValues;
  namespace f = automation::disp::font;
  static const std::array<FontField, 28> fields = {{
      {u"NameFarEast", f::NameFarEast, &F::nameFarEast},
      {u"NameAscii", f::NameAscii, &F::nameAscii},
      {u"NameOther", f::NameOther, &F::name},
      {u"Size", f::Size, &F::size},
      {u"Bold", f::Bold, &F::bold},
      {u"Italic", f::Italic, &F::italic},
      {u"Underline", f::Underline, &F::underline},
      {u"UnderlineColor", f::UnderlineColor, &F::underlineColor},
      {u"StrikeThrough", f::StrikeThrough, &F::strikeThrough},
      {u"DoubleStrikeThrough", f::DoubleStrikeThrough, &F::doubleStrikeThrough},
      {u"Outline", f::Outline, &F::outline},
      {u"Emboss", f::Emboss, &F::emboss},
      {u"Shadow", f::Shadow, &F::shadow},
      {u"Hidden", f::Hidden, &F::hidden},
      {u"SmallCaps", f::SmallCaps, &F::smallCaps},
      {u"AllCaps", f::AllCaps, &F::allCaps},
      {u"Color", f::Color, &F::color},
      {u"Engrave", f::Engrave, &F::engrave},
      {u"Subscript", f::Subscript, &F::subscript},
      {u"Scaling", f::Scaling, &F::scaling},
      {u"Kerning", f::Kerning, &F::kerning},
      {u"Animation", f::Animation, &F::animation},
      {u"Spacing", f::Spacing, &F::spacing},
      {u"", f::FallbackColor, &F::wpsColor, true},
      {u"", f::Fallback68, &F::wps68, true},
      {u"", f::Fallback69, &F::wps69, true},
      {u"", f::Fallback6F, &F::wps6F, true},
      {u"", f::Fallback6A, &F::wps6A, true},
  }};
  return fields;
}

std::span<const FormatField> FormatFields() {
  using P = ParagraphFormatValues;
  namespace p = automation::disp::paragraphFormat;
  static const std::array<FormatField, 26> fields = {{
      {u"LeftIndent", p::LeftIndent, &P::leftIndent},
      {u"RightIndent", p::RightIndent, &P::rightIndent},
      {u"FirstLineIndent", p::FirstLineIndent, &P::firstLineIndent},
      {u"CharacterUnitLeftIndent", p::CharacterUnitLeftIndent, &P::characterUnitLeftIndent},
      {u"CharacterUnitRightIndent", p::CharacterUnitRightIndent, &P::characterUnitRightIndent},
      {u"CharacterUnitFirstLineIndent", p::CharacterUnitFirstLineIndent, &P::characterUnitFirstLineIndent},
      {u"SpaceBefore", p::SpaceBefore, &P::spaceBefore},
      {u"SpaceAfter", p::SpaceAfter, &P::spaceAfter},
      {u"SpaceBeforeAuto", p::SpaceBeforeAuto, &P::spaceBeforeAuto},
      {u"SpaceAfterAuto", p::SpaceAfterAuto, &P::spaceAfterAuto},
      {u"LineUnitBefore", p::LineUnitBefore, &P::lineUnitBefore},
      {u"LineUnitAfter", p::LineUnitAfter, &P::lineUnitAfter},
      {u"LineSpacingRule", p::LineSpacingRule, &P::lineSpacingRule},
      {u"LineSpacing", p::LineSpacing, &P::lineSpacing},
      {u"Alignment", p::Alignment, &P::alignment},
      {u"WidowControl", p::WidowControl, &P::widowControl},
      {u"KeepWithNext", p::KeepWithNext, &P::keepWithNext},
      {u"KeepTogether", p::KeepTogether, &P::keepTogether},
      {u"PageBreakBefore", p::PageBreakBefore, &P::pageBreakBefore},
      {u"NoLineNumber", p::NoLineNumber, &P::noLineNumber},
      {u"OutlineLevel", p::OutlineLevel, &P::outlineLevel},
      {u"FarEastLineBreakControl", p::FarEastLineBreakControl, &P::farEastLineBreakControl},
      {u"HangingPunctuation", p::HangingPunctuation, &P::hangingPunctuation},
      {u"AddSpaceBetweenFarEastAndAlpha", p::AddSpaceBetweenFarEastAndAlpha, &P::addSpaceBetweenFarEastAndAlpha},
      {u"AddSpaceBetweenFarEastAndDigit", p::AddSpaceBetweenFarEastAndDigit, &P::addSpaceBetweenFarEastAndDigit},
      {u"DisableLineHeightGrid", p::DisableLineHeightGrid, &P::disableLineHeightGrid},
  }};
  return fields;
}

std::span<const PageField> PageFields() {
  using S = PageSetupValues;
  namespace g = automation::disp::pageSetup;
  static const std::array<PageField, 15> fields = {{
      {u"TopMargin", g::TopMargin, &S::topMargin},
      {u"BottomMargin", g::BottomMargin, &S::bottomMargin},
      {u"LeftMargin", g::LeftMargin, &S::leftMargin},
      {u"RightMargin", g::RightMargin, &S::rightMargin},
      {u"Gutter", g::Gutter, &S::gutter},
      {u"PageWidth", g::PageWidth, &S::pageWidth},
      {u"PageHeight", g::PageHeight, &S::pageHeight},
      {u"HeaderDistance", g::HeaderDistance, &S::headerDistance},
      {u"FooterDistance", g::FooterDistance, &S::footerDistance},
      {u"OddAndEvenPagesHeaderFooter", g::OddAndEvenPagesHeaderFooter, &S::oddAndEvenPagesHeaderFooter},
      {u"DifferentFirstPageHeaderFooter", g::DifferentFirstPageHeaderFooter, &S::differentFirstPageHeaderFooter},
      {u"CharsLine", g::CharsLine, &S::charsLine},
      {u"LinesPage", g::LinesPage, &S::linesPage},
      {u"LayoutMode", g::LayoutMode, &S::layoutMode},
      {u"GutterPos", g::GutterPos, &S::gutterPosition},
  }};
  return fields;
}

int BorderBit(int borderIndex) {
  if (borderIndex > -1 || borderIndex < -4)
    throw WordError(kErrorNoSuchMember, u"The requested member of the collection does not exist.");
  return static_cast<int>(FormatFields().size()) + BorderSlot(borderIndex);
}

ParagraphFormatValues OverlayFormat(ParagraphFormatValues base, std::uint32_t mask, const ParagraphFormatValues& direct) {
  base = Overlay(FormatFields(), base, mask, direct);
  for (int b = -1; b >= -4; --b)
    if (mask & (1u << BorderBit(b))) base.borders[static_cast<std::size_t>(BorderSlot(b))] = direct.borders[static_cast<std::size_t>(BorderSlot(b))];
  return base;
}

}  // namespace docmodel
