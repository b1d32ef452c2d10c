// List numbering read from a Word file: counted and shown as Word shows it, whether a paragraph
// numbers itself or its style (through its base styles) does, and kept through a save.

#include <gtest/gtest.h>

#include "WordFiles.h"
#include "automation/WordDispIds.h"
#include "docmodel/docx/KeptXml.h"
#include "unicode/Utf.h"

namespace {

using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

const std::string kRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering\" Target=\"numbering.xml\"/>"
    "</Relationships>";

// List 1 (definition 0): "一、" then "（1）"; list 2 restarts definition 0; list 3 is in a format
// docmodel does not know; list 4's definition names the numbering style whose list is list 1.
const std::string kNumbering =
    "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:abstractNum w:abstractNumId=\"0\">"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"chineseCounting\"/><w:suff w:val=\"nothing\"/><w:lvlText w:val=\"%1、\"/>"
    "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"0\" w:firstLine=\"640\"/></w:pPr></w:lvl>"
    "<w:lvl w:ilvl=\"1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:suff w:val=\"space\"/><w:lvlText w:val=\"（%2）\"/>"
    "<w:pPr><w:ind w:left=\"420\" w:leftChars=\"200\" w:hanging=\"420\" w:hangingChars=\"200\"/></w:pPr></w:lvl>"
    "</w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"hebrew2\"/><w:lvlText w:val=\"%1\"/></w:lvl></w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
    "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"0\"/><w:lvlOverride w:ilvl=\"0\"><w:startOverride w:val=\"1\"/></w:lvlOverride></w:num>"
    "<w:abstractNum w:abstractNumId=\"2\"><w:numStyleLink w:val=\"ClaimList\"/></w:abstractNum>"
    "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"1\"/></w:num>"
    "<w:num w:numId=\"4\"><w:abstractNumId w:val=\"2\"/></w:num>"
    "</w:numbering>";

// "heading 1" is numbered by the style it is based on; "Claim" numbers level 2 itself.
const std::string kStyles =
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"HeadingBase\"><w:name w:val=\"Heading Base\"/>"
    "<w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr></w:pPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"HeadingBase\"/>"
    "<w:pPr><w:numPr><w:ilvl w:val=\"0\"/></w:numPr></w:pPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Claim\"><w:name w:val=\"Claim\"/><w:pPr><w:numPr><w:ilvl w:val=\"1\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr></w:style>"
    "<w:style w:type=\"numbering\" w:styleId=\"ClaimList\"><w:name w:val=\"Claim List\"/><w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr></w:pPr></w:style>";

std::string Paragraph(const char* style, const char* text, const char* numPr = "") {
  return std::string("<w:p><w:pPr><w:pStyle w:val=\"") + style + "\"/>" + numPr + "</w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

Parts Lists() {
  return docxtest::Package(Paragraph("Heading1", "事实") + Paragraph("Claim", "第一项") + Paragraph("Claim", "第二项") +
                               Paragraph("Heading1", "理由") +
                               Paragraph("Heading1", "不编号", "<w:numPr><w:numId w:val=\"0\"/></w:numPr>") +
                               Paragraph("Normal", "另起", "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"2\"/></w:numPr>") +
                               Paragraph("Normal", "未知", "<w:numPr><w:numId w:val=\"3\"/></w:numPr>") +
                               Paragraph("Normal", "链接", "<w:numPr><w:numId w:val=\"4\"/></w:numPr>"),
                           kStyles, {{"word/_rels/document.xml.rels", kRelationships}, {"word/numbering.xml", kNumbering}});
}

std::vector<std::string> ListStrings(const docmodel::DocumentContent& content) {
  docmodel::WordProcessor word;
  std::vector<std::string> strings;
  for (const auto& s : word.View(docmodel::OpenContent(word, content)).ListStrings()) strings.push_back(unicode::ToUtf8(s));
  return strings;
}

// List 4 counts on with list 2, whose definition is its style's list's.
const std::vector<std::string> kShown = {"一、", "（1）", "（2）", "二、", "", "一、", "1", "二、"};

TEST(WordFileLists, NumbersAsWordCountsThem) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "lists.docx", Lists()));
  EXPECT_EQ(ListStrings(file.content), kShown);
  EXPECT_TRUE(file.notes.count("list numbers in the format \"hebrew2\" (shown as decimal numbers)"));
  // The number is not story text; Range.ListFormat.ListString gives it.
  docmodel::WordProcessor word;
  const auto document = docmodel::OpenContent(word, file.content);
  const auto view = word.View(document);
  EXPECT_EQ(view.Paragraph(1).text, u"事实");
  const auto listString = [&](int paragraph) {
    const auto range = document.Call<automation::AutomationObject>(
        automation::disp::document::Range, {automation::Variant::I4(view.Paragraph(paragraph).start), automation::Variant::I4(view.Paragraph(paragraph).end)});
    return unicode::ToUtf8(range.Get<automation::AutomationObject>(automation::disp::range::ListFormat).Get<std::u16string>(automation::disp::listFormat::ListString));
  };
  EXPECT_EQ(listString(2), "（1）");
  EXPECT_EQ(listString(5), "");
  EXPECT_NE(word.Dump(document).find("2 page 1 [Claim] \"第一项\"\n   sizes: 10x4\n   list: \"（1）\"\n"), std::string::npos) << word.Dump(document);
}

TEST(WordFileLists, NumberTakesRoomInTheFirstLine) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "lists.docx", Lists()));
  docmodel::WordProcessor word;
  const auto view = word.View(docmodel::OpenContent(word, file.content));
  const auto pages = view.Pages();
  const auto& lines = pages.front().lines;
  // "事实" stands behind the level's first-line indent (32 points) and "一、" (two 10-point characters).
  EXPECT_NEAR(lines[0].left, 90 + 32 + 20, 0.01);
  // "第一项": level 2 hangs two characters (10 points each) in characters, which win over its
  // points; "（1）" (25 points) and a space (2.5, Times New Roman's) stand from its first line's start.
  EXPECT_NEAR(lines[1].left, 90 + 20 - 20 + 25 + 2.5, 0.01);
  // "不编号" switches its style's numbering off, and with it the level's indent.
  EXPECT_NEAR(lines[4].left, 90, 0.01);
}

// A style's numbering, which the file may give through the styles it is based on, is written into
// the style itself (docmodel writes every style without a base), so the saved file still numbers
// its paragraphs, after the control's run too.
TEST(WordFileLists, StyleNumberingSurvivesASave) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "lists.docx", Lists()));
  docmodel::docx::WriteWordFile(folder / "saved.docx", file.content, &file);
  const auto saved = docmodel::docx::ReadWordFile(folder / "saved.docx");
  EXPECT_EQ(ListStrings(saved.content), kShown);
  EXPECT_EQ(saved.package.at("word/numbering.xml"), kNumbering);

  const auto formatted = docxtest::FormatSample(file);
  docmodel::docx::WriteWordFile(folder / "formatted.docx", docmodel::ContentOf(*formatted.wordProcessor, formatted.document), &file);
  const auto reread = docmodel::docx::ReadWordFile(folder / "formatted.docx");
  for (const char16_t* name : {u"heading 1", u"Claim"}) {
    const auto style = std::find_if(reread.content.styles.begin(), reread.content.styles.end(), [&](const auto& s) { return s.name == name; });
    ASSERT_NE(style, reread.content.styles.end());
    EXPECT_EQ(style->list, (name == std::u16string_view(u"Claim") ? docmodel::ListReference{1, 1} : docmodel::ListReference{1, 0}));
  }
}

}  // namespace
