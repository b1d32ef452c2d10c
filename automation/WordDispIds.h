#pragma once
// The DISPIDs of the word processor's object model, one namespace per object, with the few
// argument values that go with them: the control calls members by these fixed identifiers (never
// looked up by name), and docmodel's member tables answer them. A member that two objects share
// (the application, the page setup, the paragraph format) is written once and named in both.

#include "automation/Dispatch.h"

namespace automation::disp {

namespace application {
constexpr DispId Selection = 0x05;
constexpr DispId CentimetersToPoints = 0x173;
constexpr DispId Documents = 0x06;
constexpr DispId Visible = 0x17;
constexpr DispId Version = 0x18;
constexpr DispId ScreenUpdating = 0x1A;
constexpr DispId ActiveDocument = 0x03;
constexpr DispId Application = 0x3E8;
}  // namespace application

namespace document {
constexpr DispId PrimaryApplication = 0x01;  // get: the application in the Primary binding
constexpr DispId Bookmarks = 0x04;
constexpr DispId Paragraphs = 0x10;
constexpr DispId Styles = 0x16;
constexpr DispId Content = 0x29;
constexpr DispId ActiveWindow = 0x2A;
constexpr DispId ComputeStatistics = 0x76;  // method (statistic, include footnotes)
constexpr DispId UndoClear = 0xFE;
constexpr DispId Application = application::Application;  // get: the application in the Fallback binding
constexpr DispId PageSetup = 0x44D;
constexpr DispId Range = 0x7D0;  // method (start, end)
constexpr DispId Sections = 0xf;
constexpr DispId AcceptAllRevisions = 0x13D;
constexpr DispId SaveAs2 = 0x238;  // method (file name, file format, ...); Word 2010 type library
constexpr DispId SaveAs = 0x178;   // method, SaveAs2's arguments but the last; every Word since 2000
constexpr DispId Name = 0x00;
constexpr DispId Path = 0x03;
constexpr DispId FullName = 0x1D;
constexpr DispId Saved = 0x28;
constexpr DispId Close = 0x451;    // method (save changes, original format, route document)
constexpr DispId Words = 0x11;
constexpr DispId Sentences = 0x12;
constexpr DispId Characters = 0x13;
constexpr DispId Tables = 0x06;
// Close's first argument.
constexpr int SaveChanges = -1;
constexpr int DoNotSaveChanges = 0;
constexpr int PromptToSaveChanges = -2;
}  // namespace document


namespace window {
constexpr DispId ActivePane = 0x01;
constexpr DispId View = 0x0E;
constexpr DispId Selection = 0x04;
}  // namespace window

namespace view {
constexpr DispId Type = 0x00;
constexpr DispId DisplayOption11 = 0x11;  // a Boolean display option, switched off for the page test
}  // namespace view

namespace pane {
constexpr DispId Pages = 0x13;
constexpr DispId View = 0x0E;
}  // namespace pane

namespace pages {
constexpr DispId Count = 0x02;
}  // namespace pages

namespace selection {
constexpr DispId GoTo = 0xAD;  // method (what, which, count, name)
constexpr DispId InRange = 0x7e;
constexpr DispId ClearFormatting = 0x3f1;
constexpr DispId Text = 0x00;
constexpr DispId Start = 0x03;
constexpr DispId End = 0x04;
constexpr DispId Font = 0x05;
constexpr DispId Range = 0x190;
}  // namespace selection

namespace pageSetup {
constexpr DispId TopMargin = 0x64;
constexpr DispId BottomMargin = 0x65;
constexpr DispId LeftMargin = 0x66;
constexpr DispId RightMargin = 0x67;
constexpr DispId Gutter = 0x68;
constexpr DispId PageWidth = 0x69;
constexpr DispId PageHeight = 0x6a;
constexpr DispId Orientation = 0x6b;  // wdOrientPortrait 0, wdOrientLandscape 1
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
constexpr DispId Item = 0x00;
constexpr DispId Count = 0x01;
constexpr DispId Add = 0x64;  // method (name, type)
constexpr int NormalStyle = -1;  // built-in index of the Normal style
}  // namespace styles

namespace style {
constexpr DispId NameLocal = 0x00;
constexpr DispId ParagraphFormat = 0x09;
constexpr DispId Font = 0x0A;
constexpr DispId Delete = 0x64;
constexpr DispId Type = 0x03;
constexpr DispId BuiltIn = 0x04;
}  // namespace style

namespace bookmarks {
constexpr DispId Item = 0x00;
constexpr DispId Count = 0x02;
constexpr DispId Add = 0x05;  // method (name, range)
constexpr DispId Exists = 0x06;
}  // namespace bookmarks

namespace bookmark {
constexpr DispId Name = 0x00;
constexpr DispId Range = 0x01;
constexpr DispId Delete = 0x0B;
constexpr DispId Empty = 0x02;
constexpr DispId Start = 0x03;
constexpr DispId End = 0x04;
constexpr DispId Select = 0x0A;
}  // namespace bookmark

namespace paragraphs {
constexpr DispId Item = 0x00;
constexpr DispId Count = 0x02;
constexpr DispId First = 0x03;
constexpr DispId Last = 0x04;
}  // namespace paragraphs

// Characters, Words and Sentences: a document's text cut into units, each a Range; their members
// are the paragraphs' own.
namespace textUnits {
constexpr DispId Item = paragraphs::Item;
constexpr DispId Count = paragraphs::Count;
constexpr DispId First = paragraphs::First;
constexpr DispId Last = paragraphs::Last;
}  // namespace textUnits

namespace range {
constexpr DispId Text = 0x00;
constexpr DispId Start = 0x03;
constexpr DispId End = 0x04;
constexpr DispId Font = 0x05;
constexpr DispId Paragraphs = 0x3B;
constexpr DispId InsertBefore = 0x66;
constexpr DispId InsertAfter = 0x68;
constexpr DispId Delete = 0x7F;  // method (unit, count)
constexpr DispId Style = 0x97;
constexpr DispId FitTextWidth = 0x108;
constexpr DispId ParagraphFormat = 0x44E;
constexpr DispId Select = 0xFFFF;
constexpr DispId WholeStory = 0x80;
constexpr DispId StoryType = 0x07;
constexpr DispId Collapse = 0x65;  // method (direction)
constexpr DispId ListFormat = 0x44;
constexpr DispId Information = 0x139;  // get (what): WdInformation below
// What Range.Information tells.
constexpr int ActiveEndAdjustedPageNumber = 1;
constexpr int ActiveEndPageNumber = 3;
constexpr int NumberOfPagesInDocument = 4;
constexpr int FirstCharacterLineNumber = 10;
constexpr int WithInTable = 12;
}  // namespace range

// Tables, Table, Rows, Row, Cells and Cell. Collections answer Item, Count, First and Last as
// paragraphs do. Table's are Word's type library's; Row.Cells, Row.Index, Cell.RowIndex and
// Cell.ColumnIndex were not checked against it: scripts that call them by name are unaffected.
namespace tables {
constexpr DispId Item = paragraphs::Item;
constexpr DispId Count = paragraphs::Count;
constexpr DispId First = paragraphs::First;
constexpr DispId Last = paragraphs::Last;
constexpr DispId Range = 0x00;  // Table, Row and Cell
constexpr DispId Rows = 0x65;
constexpr DispId Cell = 0x11;   // method (row, column)
constexpr DispId NestingLevel = 0x6C;
constexpr DispId Cells = 0x64;
constexpr DispId Index = 0x66;
constexpr DispId RowIndex = 0x04;
constexpr DispId ColumnIndex = 0x05;
}  // namespace tables

namespace listFormat {
constexpr DispId ListString = 0x4B;
}  // namespace listFormat

namespace paragraph {
constexpr DispId Range = 0x00;
constexpr DispId Format = range::ParagraphFormat;
constexpr DispId Style = 0x64;
}  // namespace paragraph

namespace font {
constexpr DispId Bold = 0x82;
constexpr DispId Italic = 0x83;
constexpr DispId Hidden = 0x84;
constexpr DispId SmallCaps = 0x85;
constexpr DispId AllCaps = 0x86;
constexpr DispId StrikeThrough = 0x87;
constexpr DispId DoubleStrikeThrough = 0x88;
constexpr DispId Subscript = 0x8A;
constexpr DispId Underline = 0x8C;
constexpr DispId Size = 0x8D;
constexpr DispId Name = 0x8E;
constexpr DispId Spacing = 0x90;
constexpr DispId Scaling = 0x91;
constexpr DispId Shadow = 0x92;
constexpr DispId Outline = 0x93;
constexpr DispId Emboss = 0x94;
constexpr DispId Kerning = 0x95;
constexpr DispId Engrave = 0x96;
constexpr DispId Animation = 0x97;
constexpr DispId NameFarEast = 0x9C;
constexpr DispId NameAscii = 0x9D;
constexpr DispId NameOther = 0x9E;
constexpr DispId Color = 0x9F;
constexpr DispId UnderlineColor = 0xA6;
// Members only the Fallback host's font has; their meaning is that word processor's.
constexpr DispId Fallback68 = 0x68;
constexpr DispId Fallback69 = 0x69;
constexpr DispId Fallback6A = 0x6A;
constexpr DispId Fallback6F = 0x6F;
constexpr DispId FallbackColor = 0x89;
}  // namespace font

namespace paragraphFormat {
constexpr DispId Alignment = 0x65;
constexpr DispId KeepTogether = 0x66;
constexpr DispId KeepWithNext = 0x67;
constexpr DispId PageBreakBefore = 0x68;
constexpr DispId NoLineNumber = 0x69;
constexpr DispId RightIndent = 0x6A;
constexpr DispId LeftIndent = 0x6B;
constexpr DispId FirstLineIndent = 0x6C;
constexpr DispId LineSpacing = 0x6D;
constexpr DispId LineSpacingRule = 0x6E;
constexpr DispId SpaceBefore = 0x6F;
constexpr DispId SpaceAfter = 0x70;
constexpr DispId WidowControl = 0x72;
// East Asian typography (Word's type library as far as known).
constexpr DispId FarEastLineBreakControl = 0x75;
constexpr DispId HangingPunctuation = 0x77;
constexpr DispId AddSpaceBetweenFarEastAndAlpha = 0x79;
constexpr DispId AddSpaceBetweenFarEastAndDigit = 0x7A;
constexpr DispId DisableLineHeightGrid = 0x7D;
constexpr DispId CharacterUnitRightIndent = 0x7E;
constexpr DispId CharacterUnitLeftIndent = 0x7F;
constexpr DispId CharacterUnitFirstLineIndent = 0x80;
constexpr DispId LineUnitBefore = 0x81;
constexpr DispId LineUnitAfter = 0x82;
constexpr DispId SpaceBeforeAuto = 0x84;
constexpr DispId SpaceAfterAuto = 0x85;
constexpr DispId OutlineLevel = 0xCA;
constexpr DispId Reset = 0x138;
constexpr DispId Borders = 0x44c;
}  // namespace paragraphFormat

namespace sections {
constexpr DispId Item = 0;
constexpr DispId Count = 2;
constexpr DispId First = 3;
constexpr DispId Last = 4;
}  // namespace sections

namespace section {
constexpr DispId Headers = 0x79;
constexpr DispId Footers = 0x7a;
constexpr DispId Range = 0;
constexpr DispId PageSetup = document::PageSetup;
}  // namespace section

namespace headersFooters {
constexpr DispId Item = 0;
constexpr DispId Count = 1;
constexpr DispId Application = application::Application;
// Header/footer indexes.
constexpr int Primary = 1;
constexpr int FirstPage = 2;
constexpr int EvenPages = 3;
}  // namespace headersFooters

namespace headerFooter {
constexpr DispId Range = 0;
constexpr DispId PageNumbers = 5;
constexpr DispId Index = 2;
constexpr DispId IsHeader = 3;
constexpr DispId Exists = 4;
}  // namespace headerFooter

namespace pageNumbers {
constexpr DispId NumberStyle = 2;
constexpr DispId RestartNumberingAtSection = 6;
constexpr DispId StartingNumber = 7;
constexpr DispId Add = 0x65;
constexpr DispId Count = 1;
constexpr DispId ShowFirstPageNumber = 4;
}  // namespace pageNumbers

namespace borders {
constexpr DispId Item = 0;
constexpr int Top = -1, Left = -2, Bottom = -3, Right = -4;  // border indexes
constexpr DispId Count = 2;
constexpr DispId Enable = 3;
}  // namespace borders

namespace border {
constexpr DispId LineStyle = 3;
constexpr int None = 0;  // line style
constexpr DispId Visible = 0;
}  // namespace border

namespace documents {
constexpr DispId Open = 0x0C;
constexpr DispId Item = 0x00;
constexpr DispId Count = 0x02;
constexpr DispId Add = 0x0E;
}  // namespace documents

}  // namespace automation::disp
