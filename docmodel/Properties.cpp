#include "docmodel/Properties.h"

#include <array>

#include "docmodel/WordErrors.h"

namespace docmodel {

std::span<const FontField> FontFields() {
  using F = FontValues;
  static const std::array<FontField, 28> fields = {{
      {u"NameFarEast", 0x9C, &F::nameFarEast},
      {u"NameAscii", 0x9D, &F::nameAscii},
      {u"Name", 0x8E, &F::name},
      {u"Size", 0x8D, &F::size},
      {u"Bold", 0x82, &F::bold},
      {u"Italic", 0x83, &F::italic},
      {u"Underline", 0x8C, &F::underline},
      {u"UnderlineColor", 0xA6, &F::underlineColor},
      {u"StrikeThrough", 0x87, &F::strikeThrough},
      {u"DoubleStrikeThrough", 0x88, &F::doubleStrikeThrough},
      {u"Outline", 0x93, &F::outline},
      {u"Emboss", 0x94, &F::emboss},
      {u"Shadow", 0x92, &F::shadow},
      {u"Hidden", 0x84, &F::hidden},
      {u"SmallCaps", 0x85, &F::smallCaps},
      {u"AllCaps", 0x86, &F::allCaps},
      {u"Color", 0x9F, &F::color},
      {u"Engrave", 0x96, &F::engrave},
      {u"Subscript", 0x8A, &F::subscript},
      {u"Scaling", 0x91, &F::scaling},
      {u"Kerning", 0x95, &F::kerning},
      {u"Animation", 0x97, &F::animation},
      {u"Spacing", 0x90, &F::spacing},
      {u"", 0x89, &F::wpsColor, true},
      {u"", 0x68, &F::wps68, true},
      {u"", 0x69, &F::wps69, true},
      {u"", 0x6F, &F::wps6F, true},
      {u"", 0x6A, &F::wps6A, true},
  }};
  return fields;
}

std::span<const FormatField> FormatFields() {
  using P = ParagraphFormatValues;
  static const std::array<FormatField, 26> fields = {{
      {u"LeftIndent", 0x6B, &P::leftIndent},
      {u"RightIndent", 0x6A, &P::rightIndent},
      {u"FirstLineIndent", 0x6C, &P::firstLineIndent},
      {u"CharacterUnitLeftIndent", 0x7F, &P::characterUnitLeftIndent},
      {u"CharacterUnitRightIndent", 0x7E, &P::characterUnitRightIndent},
      {u"CharacterUnitFirstLineIndent", 0x80, &P::characterUnitFirstLineIndent},
      {u"SpaceBefore", 0x6F, &P::spaceBefore},
      {u"SpaceAfter", 0x70, &P::spaceAfter},
      {u"SpaceBeforeAuto", 0x84, &P::spaceBeforeAuto},
      {u"SpaceAfterAuto", 0x85, &P::spaceAfterAuto},
      {u"LineUnitBefore", 0x81, &P::lineUnitBefore},
      {u"LineUnitAfter", 0x82, &P::lineUnitAfter},
      {u"LineSpacingRule", 0x6E, &P::lineSpacingRule},
      {u"LineSpacing", 0x6D, &P::lineSpacing},
      {u"Alignment", 0x65, &P::alignment},
      {u"WidowControl", 0x72, &P::widowControl},
      {u"KeepWithNext", 0x67, &P::keepWithNext},
      {u"KeepTogether", 0x66, &P::keepTogether},
      {u"PageBreakBefore", 0x68, &P::pageBreakBefore},
      {u"NoLineNumber", 0x69, &P::noLineNumber},
      {u"OutlineLevel", 0xCA, &P::outlineLevel},
      {u"FarEastLineBreakControl", 0x75, &P::farEastLineBreakControl},
      {u"HangingPunctuation", 0x77, &P::hangingPunctuation},
      {u"AddSpaceBetweenFarEastAndAlpha", 0x79, &P::addSpaceBetweenFarEastAndAlpha},
      {u"AddSpaceBetweenFarEastAndDigit", 0x7A, &P::addSpaceBetweenFarEastAndDigit},
      {u"DisableLineHeightGrid", 0x7D, &P::disableLineHeightGrid},
  }};
  return fields;
}

std::span<const PageField> PageFields() {
  using S = PageSetupValues;
  static const std::array<PageField, 15> fields = {{
      {u"TopMargin", 0x64, &S::topMargin},
      {u"BottomMargin", 0x65, &S::bottomMargin},
      {u"LeftMargin", 0x66, &S::leftMargin},
      {u"RightMargin", 0x67, &S::rightMargin},
      {u"Gutter", 0x68, &S::gutter},
      {u"PageWidth", 0x69, &S::pageWidth},
      {u"PageHeight", 0x6A, &S::pageHeight},
      {u"HeaderDistance", 0x70, &S::headerDistance},
      {u"FooterDistance", 0x71, &S::footerDistance},
      {u"OddAndEvenPagesHeaderFooter", 0x73, &S::oddAndEvenPagesHeaderFooter},
      {u"DifferentFirstPageHeaderFooter", 0x74, &S::differentFirstPageHeaderFooter},
      {u"CharsLine", 0x7B, &S::charsLine},
      {u"LinesPage", 0x7C, &S::linesPage},
      {u"LayoutMode", 0x83, &S::layoutMode},
      {u"GutterPos", 0x4C6, &S::gutterPosition},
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
