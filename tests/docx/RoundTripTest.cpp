// Content written as a Word file and read back is the content docmodel had: styles with every
// value, direct formatting with its masks, bookmarks, special characters, page setup, headers,
// footers and page numbers.

#include <gtest/gtest.h>

#include <cmath>

#include "WordFiles.h"
#include "automation/Variant.h"
#include "automation/WordDispIds.h"
#include "docmodel/layout/LineMetrics.h"
#include "docmodel/store/DocumentStore.h"
#include "docmodel/text/Properties.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::Variant;
using docmodel::ContentParagraph;
using docmodel::DocumentContent;
using docmodel::FontOverride;
using docmodel::FormatOverride;

const docmodel::StyleSnapshot& StyleNamed(const DocumentContent& content, std::u16string_view name) {
  for (const auto& style : content.styles)
    if (style.name == name) return style;
  throw std::runtime_error("no style " + docfixture::Utf8(name));
}

// Twips and hundredths of a unit are the file's precision.
template <class Record> void ExpectSameFields(std::span<const docmodel::Field<Record>> fields, const Record& expected, const Record& actual) {
  for (const auto& field : fields) {
    if (field.wpsOnly) continue;
    const Variant e = docmodel::ReadField(field, expected), a = docmodel::ReadField(field, actual);
    if (e.Type() == automation::VariantType::Text) EXPECT_EQ(e.ToText(), a.ToText()) << docfixture::Utf8(field.name);
    else EXPECT_NEAR(e.ToDouble(), a.ToDouble(), 0.05) << docfixture::Utf8(field.name);
  }
}

// Every font value away from its default, so that a value written or read wrongly shows.
docmodel::FontValues UnusualFont() {
  docmodel::FontValues f;
  f.nameFarEast = u"仿宋_GB2312";
  f.nameAscii = u"Arial";
  f.name = u"黑体";
  f.size = 15.5f;
  f.bold = f.italic = f.strikeThrough = f.doubleStrikeThrough = f.outline = f.emboss = f.shadow = -1;
  f.hidden = f.smallCaps = f.allCaps = f.engrave = f.subscript = -1;
  f.underline = 3;
  f.underlineColor = 0x0000FF;  // red
  f.color = 0x123456;
  f.scaling = 80;
  f.kerning = 1.5f;
  f.animation = 2;
  f.spacing = 0.5f;
  return f;
}

docmodel::ParagraphFormatValues UnusualFormat(bool inCharacters) {
  docmodel::ParagraphFormatValues p;
  if (inCharacters) {
    p.characterUnitLeftIndent = 1.5f;
    p.characterUnitRightIndent = 0.5f;
    p.characterUnitFirstLineIndent = -2;  // hanging
    p.lineSpacingRule = 5;
    p.lineSpacing = 15;  // 1.25 lines
  } else {
    p.leftIndent = 12;
    p.rightIndent = 6.5f;
    p.firstLineIndent = 32;
    p.lineSpacingRule = 4;
    p.lineSpacing = 26;
  }
  p.spaceBefore = 7;
  p.spaceAfter = 3.5f;
  p.spaceBeforeAuto = -1;
  p.lineUnitBefore = 0.5f;
  p.lineUnitAfter = 1;
  p.alignment = 3;
  p.widowControl = 0;
  p.keepWithNext = p.keepTogether = p.pageBreakBefore = p.noLineNumber = -1;
  p.outlineLevel = 2;
  p.farEastLineBreakControl = p.hangingPunctuation = p.addSpaceBetweenFarEastAndAlpha = p.addSpaceBetweenFarEastAndDigit = 0;
  p.disableLineHeightGrid = -1;
  p.borders = {1, 0, 7, 0};
  return p;
}

DocumentContent TwoParagraphs() {
  DocumentContent content;
  content.paragraphs = {ContentParagraph{u"甲乙丙", {}, u"样式甲", {}, 0}, ContentParagraph{u"丁", {}, u"样式乙", {}, 0}};
  content.styles = {{u"样式甲", 1, false, UnusualFont(), UnusualFormat(false)},
                    {u"样式乙", 1, false, docmodel::FontValues{}, UnusualFormat(true)}};
  return content;
}

TEST(WordFileRoundTrip, StylesKeepEveryValue) {
  const DocumentContent content = TwoParagraphs();
  const DocumentContent read = docxtest::RoundTrip(content);
  ASSERT_EQ(read.paragraphs.size(), 2u);
  EXPECT_EQ(read.paragraphs[0].style, u"样式甲");
  EXPECT_EQ(read.paragraphs[1].style, u"样式乙");
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(docfixture::Utf8(content.styles[i].name));
    const auto& style = StyleNamed(read, content.styles[i].name);
    ExpectSameFields(docmodel::FontFields(), content.styles[i].font, style.font);
    // Spacing in line units is written with its points too, and the units win when read: the
    // points then are what the units amount to (a 15.6-point line without the grid), as in Word.
    docmodel::ParagraphFormatValues expected = content.styles[i].format;
    expected.spaceBefore = expected.lineUnitBefore * static_cast<float>(docmodel::kLineUnitWithoutGrid);
    expected.spaceAfter = expected.lineUnitAfter * static_cast<float>(docmodel::kLineUnitWithoutGrid);
    ExpectSameFields(docmodel::FormatFields(), expected, style.format);
    EXPECT_EQ(style.format.borders, content.styles[i].format.borders);
  }
}

TEST(WordFileRoundTrip, NormalHeaderAndFooterStylesAreWordsBuiltIns) {
  DocumentContent content;
  content.paragraphs = {ContentParagraph{.text = u"正文"}};
  docmodel::FontValues normal;
  normal.nameFarEast = u"楷体";
  normal.size = 14;
  normal.bold = -1;
  normal.italic = -1;
  content.styles = {{docmodel::kNormalStyle, 1, true, normal, {}}, {docmodel::kFooterStyle, 1, true, UnusualFont(), {}}};
  tools::testing::ScratchFolder folder;
  docmodel::docx::WriteWordFile(folder / "n.docx", content);
  const auto file = docmodel::docx::ReadWordFile(folder / "n.docx");
  EXPECT_EQ(file.styleIds.at(docmodel::kNormalStyle), "Normal");
  EXPECT_EQ(file.styleIds.at(docmodel::kFooterStyle), "Footer");
  EXPECT_EQ(file.content.paragraphs[0].style, docmodel::kNormalStyle);
  ExpectSameFields(docmodel::FontFields(), normal, StyleNamed(file.content, docmodel::kNormalStyle).font);
}

TEST(WordFileRoundTrip, DirectFormattingKeepsItsMasks) {
  DocumentContent content;
  FontOverride bold;
  bold.mask = 1u << docmodel::FieldIndex(docmodel::FontFields(), automation::disp::font::Bold);
  bold.values.bold = -1;
  FontOverride sized;
  sized.mask = 1u << docmodel::FieldIndex(docmodel::FontFields(), automation::disp::font::Size);
  sized.values.size = 9;
  FormatOverride centred;
  centred.mask = 1u << docmodel::FieldIndex(docmodel::FormatFields(), automation::disp::paragraphFormat::Alignment);
  centred.values.alignment = 1;
  // Runs cover the text and the mark: plain, bold, then a sized mark.
  content.paragraphs = {ContentParagraph{u"本院认为", {{1, {}}, {3, bold}, {1, sized}}, {}, centred, 0},
                        ContentParagraph{u"无格式", {}, {}, {}, 48}};
  const DocumentContent read = docxtest::RoundTrip(content);
  ASSERT_EQ(read.paragraphs.size(), 2u);
  const auto& runs = read.paragraphs[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].length, 1);
  EXPECT_EQ(runs[0].font.mask, 0u);
  EXPECT_EQ(runs[1].length, 3);
  EXPECT_EQ(runs[1].font, bold);
  EXPECT_EQ(runs[2].length, 1);
  EXPECT_EQ(runs[2].font, sized);
  EXPECT_EQ(read.paragraphs[0].format, centred);
  EXPECT_TRUE(read.paragraphs[1].runs.empty());
  EXPECT_EQ(read.paragraphs[1].format.mask, 0u);
  EXPECT_FLOAT_EQ(read.paragraphs[1].fitTextWidth, 48);
}

TEST(WordFileRoundTrip, TabsLineAndPageBreaksStayCharacters) {
  DocumentContent content;
  content.paragraphs = {ContentParagraph{.text = u"甲\t乙\v丙\f丁  "}, ContentParagraph{.text = u""}};
  const DocumentContent read = docxtest::RoundTrip(content);
  ASSERT_EQ(read.paragraphs.size(), 2u);
  EXPECT_EQ(read.paragraphs[0].text, content.paragraphs[0].text);
  EXPECT_EQ(read.paragraphs[1].text, u"");
}

TEST(WordFileRoundTrip, BookmarksKeepTheirOffsets) {
  DocumentContent content;
  content.paragraphs = {ContentParagraph{.text = u"一二三"}, ContentParagraph{.text = u"四五"}};
  // Offsets: 一0 二1 三2 mark3 | 四4 五5 mark6, story length 7.
  content.bookmarks = {{u"start", 0, 1}, {u"middle", 1, 2}, {u"empty", 2, 2}, {u"whole", 0, 4},
                       {u"markOnly", 3, 4}, {u"second", 4, 6}, {u"toEnd", 4, 7}, {u"中文名", 5, 5}};
  const DocumentContent read = docxtest::RoundTrip(content);
  ASSERT_EQ(read.bookmarks.size(), content.bookmarks.size());
  for (const auto& expected : content.bookmarks) {
    const auto found = std::find_if(read.bookmarks.begin(), read.bookmarks.end(), [&](const auto& b) { return b.name == expected.name; });
    ASSERT_NE(found, read.bookmarks.end()) << docfixture::Utf8(expected.name);
    EXPECT_EQ(*found, expected) << docfixture::Utf8(expected.name);
  }
}

TEST(WordFileRoundTrip, PageSetupAndGrid) {
  DocumentContent content;
  content.paragraphs = {ContentParagraph{.text = u"甲"}};
  auto& page = content.pageSetup;
  page = {70.9f, 70.9f, 87.9f, 87.9f, 14, 0, 595.35f, 841.995f, 99.211f, 113.384f, -1, -1, 24, 17, 1};
  for (int gutterPosition : {0, 1, 2}) {
    SCOPED_TRACE(gutterPosition);
    page.gutterPosition = gutterPosition;
    const auto read = docxtest::RoundTrip(content).pageSetup;
    ExpectSameFields(docmodel::PageFields(), page, read);
  }
}

TEST(WordFileRoundTrip, HeadersFootersAndPageNumbers) {
  DocumentContent content;
  content.paragraphs = {ContentParagraph{.text = u"甲"}};
  content.pageSetup.oddAndEvenPagesHeaderFooter = -1;
  content.pageSetup.differentFirstPageHeaderFooter = -1;
  FontOverride numberFont;
  numberFont.mask = 1u << docmodel::FieldIndex(docmodel::FontFields(), automation::disp::font::Size);
  numberFont.values.size = 14;
  FormatOverride indented;
  indented.mask =
      1u << docmodel::FieldIndex(docmodel::FormatFields(), automation::disp::paragraphFormat::CharacterUnitLeftIndent);
  indented.values.characterUnitLeftIndent = 1;
  docmodel::PageNumberValues numbers;
  numbers.present = true;
  numbers.alignment = 3;
  numbers.restartNumberingAtSection = true;
  numbers.startingNumber = 5;
  numbers.numberStyle = 2;
  // Primary footer: the number alone in an empty, formatted paragraph; even footer: the number
  // beside text; first-page footer: none; header: text only.
  content.footers[0] = {{ContentParagraph{u"", {{1, numberFont}}, docmodel::kNormalStyle, indented, 0}}, numbers};
  content.footers[2] = {{ContentParagraph{u"偶数页", {}, docmodel::kFooterStyle, {}, 0}}, numbers};
  content.headers[0].paragraphs = {ContentParagraph{u"某某人民法院", {}, docmodel::kHeaderStyle, {}, 0}};
  const DocumentContent read = docxtest::RoundTrip(content);

  const auto& primary = read.footers[0];
  EXPECT_TRUE(primary.pageNumbers.present);
  EXPECT_EQ(primary.pageNumbers.alignment, 3);
  EXPECT_TRUE(primary.pageNumbers.restartNumberingAtSection);
  EXPECT_EQ(primary.pageNumbers.startingNumber, 5);
  EXPECT_EQ(primary.pageNumbers.numberStyle, 2);
  EXPECT_FALSE(primary.pageNumbers.firstPage);  // the first page shows no number
  ASSERT_EQ(primary.paragraphs.size(), 1u);
  EXPECT_EQ(primary.paragraphs[0].text, u"");
  EXPECT_EQ(primary.paragraphs[0].style, docmodel::kNormalStyle);
  EXPECT_EQ(primary.paragraphs[0].format, indented);
  ASSERT_FALSE(primary.paragraphs[0].runs.empty());
  EXPECT_EQ(primary.paragraphs[0].runs.back().font, numberFont);

  EXPECT_FALSE(read.footers[1].pageNumbers.present);
  EXPECT_TRUE(read.footers[2].pageNumbers.present);
  EXPECT_EQ(read.footers[2].pageNumbers.alignment, 3);
  ASSERT_EQ(read.footers[2].paragraphs.size(), 1u);
  EXPECT_EQ(read.footers[2].paragraphs[0].text, u"偶数页");
  EXPECT_FALSE(read.headers[0].pageNumbers.present);
  ASSERT_EQ(read.headers[0].paragraphs.size(), 1u);
  EXPECT_EQ(read.headers[0].paragraphs[0].text, u"某某人民法院");
  EXPECT_EQ(read.pageSetup.oddAndEvenPagesHeaderFooter, -1);
  EXPECT_EQ(read.pageSetup.differentFirstPageHeaderFooter, -1);
}

TEST(WordFileRoundTrip, ContentOfAnOpenedDocumentComesBackTheSame) {
  // Through docmodel: the content a document gives is the content it was opened from.
  DocumentContent content = TwoParagraphs();
  content.bookmarks = {{u"案号", 0, 2}};
  docmodel::WordProcessor word;
  const auto document = docmodel::OpenContent(word, docxtest::RoundTrip(content));
  const DocumentContent again = docmodel::ContentOf(word, document);
  EXPECT_EQ(again.bookmarks, content.bookmarks);
  ExpectSameFields(docmodel::FontFields(), UnusualFont(), StyleNamed(again, u"样式甲").font);
  EXPECT_EQ(word.View(document).Paragraph(2).style, u"样式乙");
}

}  // namespace
