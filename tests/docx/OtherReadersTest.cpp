// What the written file tells renderers that read less than Word: spacing in line units also in
// points, a Latin font in both Latin slots, page numbers inside or outside on a fixed side of
// each page.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "WordFiles.h"
#include "automation/WordDispIds.h"
#include "docmodel/docx/Package.h"
#include "docmodel/text/Properties.h"

namespace {

using docmodel::ContentParagraph;
using docmodel::DocumentContent;

template <class Record> std::uint32_t Bit(std::span<const docmodel::Field<Record>> fields, automation::DispId id) {
  return 1u << docmodel::FieldIndex(fields, id);
}

pugi::xml_document PartOf(const DocumentContent& content, const std::string& part) {
  tools::testing::ScratchFolder folder;
  docmodel::docx::WriteWordFile(folder / "out.docx", content);
  pugi::xml_document xml;
  xml.load_string(docmodel::docx::ReadPackage(folder / "out.docx").at(part).c_str());
  return xml;
}

TEST(OtherReaders, SpacingInLineUnitsAlsoGivesItsPoints) {
  struct Case {
    int layoutMode;
    float linesPage;
    const char* before;  // twips written beside w:beforeLines="100"
  };
  // Without the grid a unit is a 15.6-point line; with it the pitch: 697.9 / 22 points.
  for (const Case& c : {Case{0, 44, "312"}, Case{1, 22, "634"}}) {
    SCOPED_TRACE(c.layoutMode);
    DocumentContent content;
    content.pageSetup.layoutMode = c.layoutMode;
    content.pageSetup.linesPage = c.linesPage;
    docmodel::FormatOverride gap;
    gap.mask = Bit(docmodel::FormatFields(), automation::disp::paragraphFormat::LineUnitBefore);
    gap.values.lineUnitBefore = 1;
    content.paragraphs = {ContentParagraph{u"标题", {}, {}, gap, 0}};
    const auto document = PartOf(content, "word/document.xml");
    const auto spacing = document.select_node("//w:body/w:p/w:pPr/w:spacing").node();
    EXPECT_STREQ(spacing.attribute("w:beforeLines").value(), "100");
    EXPECT_STREQ(spacing.attribute("w:before").value(), c.before);
  }
}

TEST(OtherReaders, ALatinFontSetInOneSlotIsWrittenInBoth) {
  struct Case {
    automation::DispId field;
    const char *ascii, *hAnsi;
  };
  // The high-ANSI slot (NameOther) alone, then the ASCII slot alone.
  for (const Case& c : {Case{automation::disp::font::NameOther, "仿宋", "仿宋"},
                        Case{automation::disp::font::NameAscii, "Arial", "Arial"}}) {
    SCOPED_TRACE(c.field);
    docmodel::FontOverride font;
    font.mask = Bit(docmodel::FontFields(), c.field);
    font.values.name = u"仿宋";
    font.values.nameAscii = u"Arial";
    DocumentContent content;
    content.paragraphs = {ContentParagraph{u"12", {{3, font}}, {}, {}, 0}};
    const auto document = PartOf(content, "word/document.xml");
    const auto fonts = document.select_node("//w:body/w:p/w:r/w:rPr/w:rFonts").node();
    EXPECT_STREQ(fonts.attribute("w:ascii").value(), c.ascii);
    EXPECT_STREQ(fonts.attribute("w:hAnsi").value(), c.hAnsi);
    EXPECT_FALSE(fonts.attribute("w:eastAsia"));
  }
}

TEST(OtherReaders, PageNumbersInsideOrOutsideStandOnAFixedSideOfOddAndEvenPages) {
  struct Case {
    int alignment;
    bool oddAndEven;
    const char *odd, *even;  // xAlign of the primary and the even-page footer's number
  };
  for (const Case& c : {Case{3, true, "left", "right"}, Case{4, true, "right", "left"}, Case{2, true, "right", "right"},
                        Case{3, false, "inside", "inside"}}) {
    SCOPED_TRACE(c.alignment);
    DocumentContent content;
    content.paragraphs = {ContentParagraph{u"甲", {}, {}, {}, 0}};
    content.pageSetup.oddAndEvenPagesHeaderFooter = c.oddAndEven ? -1 : 0;
    docmodel::PageNumberValues numbers;
    numbers.present = true;
    numbers.alignment = c.alignment;
    content.footers[0].pageNumbers = content.footers[2].pageNumbers = numbers;
    EXPECT_STREQ(PartOf(content, "word/footer1.xml").select_node("//w:framePr").node().attribute("w:xAlign").value(), c.odd);
    EXPECT_STREQ(PartOf(content, "word/footer3.xml").select_node("//w:framePr").node().attribute("w:xAlign").value(), c.even);
    // Read back, the pair is docmodel's alignment again.
    const DocumentContent read = docxtest::RoundTrip(content);
    EXPECT_EQ(read.footers[0].pageNumbers.alignment, c.alignment);
    EXPECT_EQ(read.footers[2].pageNumbers.alignment, c.alignment);
  }
}

}  // namespace
