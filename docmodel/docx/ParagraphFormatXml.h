#pragma once
// Paragraph formatting in a Word file (w:pPr) and docmodel's paragraph values: each value the
// element holds sets that field and its bit of the override's mask (borders: the bits after the
// format fields).

#include <array>
#include <string_view>

#include "docmodel/docx/WordXml.h"
#include "docmodel/text/Story.h"

namespace docmodel::docx {

// Stores every value `pPr` holds into `format`. Formatting docmodel does not keep goes to
// `notes`; the style, frame, list numbering, section and mark font are the caller's. Points
// beside a non-zero indent in characters are not read: the characters win.
void ReadParagraphProperties(XmlNode pPr, FormatOverride& format, Notes& notes);

// The note for paragraphs kept from automatic hyphenation: docmodel never hyphenates, so the loss
// shows only in a file whose settings switch automatic hyphenation on.
inline constexpr char kHyphenationNote[] = "paragraph formatting <w:suppressAutoHyphens>";

// Appends to `pPr` the values of `format` whose bit is set, in the schema's order. The caller
// places its own children (w:pStyle, w:framePr, w:rPr) with OrderedChild and kParagraphOrder.
// An indent in characters also gets its points, `characterSize` each, for programs that read
// only points (LibreOffice); Word takes the characters. Spacing in line units likewise gets its
// points, `lineUnit` each.
void WriteParagraphProperties(XmlNode pPr, const FormatOverride& format, float characterSize, float lineUnit);

inline constexpr std::array<std::string_view, 21> kParagraphOrder = {
    "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
    "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:kinsoku", "w:overflowPunct", "w:autoSpaceDE", "w:autoSpaceDN",
    "w:snapToGrid", "w:spacing", "w:ind", "w:jc", "w:outlineLvl", "w:rPr"};

}  // namespace docmodel::docx
