#pragma once
// The members of the word processor's object model that the page layout calls, per object.

#include "automation/Dispatch.h"

namespace pagelayout::dispid {

using automation::DispId;

namespace document {
constexpr DispId Styles = 0x16;
constexpr DispId Sections = 0xf;
constexpr DispId Content = 0x29;
constexpr DispId UndoClear = 0xfe;
constexpr DispId Application = 0x3e8;
constexpr DispId PageSetup = 0x44d;
}  // namespace document

namespace application {
constexpr DispId Selection = 5;
constexpr DispId CentimetersToPoints = 0x173;
}  // namespace application

namespace pageSetup {
constexpr DispId TopMargin = 0x64;
constexpr DispId BottomMargin = 0x65;
constexpr DispId LeftMargin = 0x66;
constexpr DispId RightMargin = 0x67;
constexpr DispId Gutter = 0x68;
constexpr DispId PageWidth = 0x69;
constexpr DispId PageHeight = 0x6a;
constexpr DispId HeaderDistance = 0x70;
constexpr DispId FooterDistance = 0x71;
constexpr DispId OddAndEvenPagesHeaderFooter = 0x73;
constexpr DispId DifferentFirstPageHeaderFooter = 0x74;
constexpr DispId CharsLine = 0x7b;
constexpr DispId LinesPage = 0x7c;
constexpr DispId LayoutMode = 0x83;  // the document grid
constexpr DispId GutterPos = 0x4c6;
}  // namespace pageSetup

namespace styles {
constexpr DispId Item = 0;
constexpr int NormalStyle = -1;  // built-in index of the Normal style
}  // namespace styles

namespace style {
constexpr DispId Font = 0xa;
}  // namespace style

namespace font {
constexpr DispId Bold = 0x82;
constexpr DispId Italic = 0x83;
constexpr DispId Size = 0x8d;
constexpr DispId Name = 0x8e;
constexpr DispId NameFarEast = 0x9c;
}  // namespace font

namespace sections {
constexpr DispId Item = 0;
}  // namespace sections

namespace section {
constexpr DispId Headers = 0x79;
constexpr DispId Footers = 0x7a;
}  // namespace section

namespace headersFooters {
constexpr DispId Item = 0;
constexpr DispId Count = 1;
constexpr DispId Application = 0x3e8;
constexpr int Primary = 1;
constexpr int FirstPage = 2;
constexpr int EvenPages = 3;
}  // namespace headersFooters

namespace headerFooter {
constexpr DispId Range = 0;
constexpr DispId PageNumbers = 5;
}  // namespace headerFooter

namespace pageNumbers {
constexpr DispId NumberStyle = 2;
constexpr DispId RestartNumberingAtSection = 6;
constexpr DispId StartingNumber = 7;
constexpr DispId Add = 0x65;
}  // namespace pageNumbers

namespace range {
constexpr DispId Text = 0;
constexpr DispId Font = 5;
constexpr DispId Delete = 0x7f;
constexpr DispId WholeStory = 0x80;
constexpr DispId Style = 0x97;
constexpr DispId ParagraphFormat = 0x44e;
}  // namespace range

namespace selection {
constexpr DispId InRange = 0x7e;
constexpr DispId ClearFormatting = 0x3f1;
}  // namespace selection

namespace paragraphFormat {
constexpr DispId Alignment = 0x65;
constexpr DispId CharacterUnitRightIndent = 0x7e;
constexpr DispId CharacterUnitLeftIndent = 0x7f;
constexpr DispId Borders = 0x44c;
}  // namespace paragraphFormat

namespace borders {
constexpr DispId Item = 0;
constexpr int Top = -1, Left = -2, Bottom = -3, Right = -4;
}  // namespace borders

namespace border {
constexpr DispId LineStyle = 3;
constexpr int None = 0;
}  // namespace border

}  // namespace pagelayout::dispid
