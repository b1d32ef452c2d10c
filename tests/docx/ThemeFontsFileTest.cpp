// Theme fonts: styles and runs that name the theme's fonts (w:asciiTheme, w:eastAsiaTheme) get the
// faces of the package's theme part, and writing the file back keeps the references.

#include <gtest/gtest.h>

#include "WordFiles.h"
#include "docmodel/docx/WordXml.h"

namespace {

using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

// The minor fonts name their East Asian face in a:ea, the major ones only in the "Hans" entry.
const std::string kTheme =
    "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Office\"><a:themeElements><a:fontScheme name=\"Office\">"
    "<a:majorFont><a:latin typeface=\"Cambria\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/><a:font script=\"Jpan\" typeface=\"MS Gothic\"/>"
    "<a:font script=\"Hans\" typeface=\"宋体\"/></a:majorFont>"
    "<a:minorFont><a:latin typeface=\"Calibri\"/><a:ea typeface=\"等线\"/><a:cs typeface=\"\"/></a:minorFont>"
    "</a:fontScheme></a:themeElements></a:theme>";

const std::string kRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme\" Target=\"theme/theme1.xml\"/>"
    "</Relationships>";

const std::string kMinorFonts = "<w:rFonts w:asciiTheme=\"minorHAnsi\" w:eastAsiaTheme=\"minorEastAsia\" w:hAnsiTheme=\"minorHAnsi\"/>";

const std::string kStyles =
    "<w:docDefaults><w:rPrDefault><w:rPr>" + kMinorFonts + "<w:sz w:val=\"20\"/></w:rPr></w:rPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"a\"><w:name w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"a\"/>"
    "<w:rPr><w:rFonts w:asciiTheme=\"majorHAnsi\" w:eastAsiaTheme=\"majorEastAsia\" w:hAnsiTheme=\"majorHAnsi\"/></w:rPr></w:style>";

// Runs: one on the defaults, one naming the theme's fonts, one with an explicit name beside a
// theme reference (the reference wins), one naming Calibri by name.
const std::string kBody =
    "<w:p><w:r><w:t>正文</w:t></w:r></w:p>"
    "<w:p><w:pPr><w:pStyle w:val=\"1\"/></w:pPr><w:r><w:t>标题</w:t></w:r></w:p>"
    "<w:p><w:r><w:rPr>" + kMinorFonts + "</w:rPr><w:t>主题</w:t></w:r></w:p>"
    "<w:p><w:r><w:rPr><w:rFonts w:ascii=\"Arial\" w:eastAsia=\"黑体\" w:eastAsiaTheme=\"majorEastAsia\" w:hAnsi=\"Arial\"/></w:rPr><w:t>abc</w:t></w:r></w:p>"
    "<w:p><w:r><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\"/></w:rPr><w:t>名字</w:t></w:r></w:p>";

Parts ThemedFile() { return docxtest::Package(kBody, kStyles, {{"word/theme/theme1.xml", kTheme}, {"word/_rels/document.xml.rels", kRelationships}}); }

// The w:rFonts of each body paragraph's first run, as printed.
std::vector<std::string> RunFontsOf(const std::string& part) {
  const pugi::xml_document document = docmodel::docx::ParsePart("word/document.xml", part, "w:document");
  std::vector<std::string> fonts;
  for (pugi::xml_node p : document.document_element().child("w:body").children("w:p"))
    fonts.push_back(docxtest::XmlOf(p.child("w:r").child("w:rPr").child("w:rFonts")));
  return fonts;
}

TEST(ThemeFonts, StylesAndRunsGetTheThemesFaces) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "themed.docx", ThemedFile()));
  docmodel::WordProcessor word;
  const auto view = word.View(docmodel::OpenContent(word, file.content));
  struct Case {
    int paragraph;
    std::u16string name, farEast;
  };
  for (const Case& c : {Case{1, u"Calibri", u"等线"}, Case{2, u"Cambria", u"宋体"}, Case{3, u"Calibri", u"等线"}, Case{4, u"Arial", u"宋体"},
                        Case{5, u"Calibri", u"等线"}}) {
    SCOPED_TRACE(c.paragraph);
    const auto font = view.Paragraph(c.paragraph).font;
    EXPECT_EQ(font.name, c.name);
    EXPECT_EQ(font.nameAscii, c.name);
    EXPECT_EQ(font.nameFarEast, c.farEast);
  }
  // The layout sees 等线: its single line at 10 points, not 宋体's.
  EXPECT_NEAR(view.Pages()[0].lines[0].height, 10 * 1.3 * 2134 / 2048, 1e-3);
  EXPECT_EQ(file.notes.count("theme fonts the theme does not name (the named fonts are kept)"), 0u);
}

TEST(ThemeFonts, WritingBackKeepsTheReferences) {
  ScratchFolder folder;
  const Parts parts = ThemedFile();
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "themed.docx", parts));
  docmodel::WordProcessor word;
  const auto document = docmodel::OpenContent(word, file.content);
  docmodel::docx::WriteWordFile(folder / "saved.docx", docmodel::ContentOf(word, document), &file);
  const auto saved = docmodel::docx::ReadPackage(folder / "saved.docx");
  EXPECT_EQ(saved.at("word/theme/theme1.xml"), kTheme);
  // Runs whose fonts came from the theme keep their references; a name stays a name.
  const auto before = RunFontsOf(parts.at("word/document.xml")), after = RunFontsOf(saved.at("word/document.xml"));
  ASSERT_EQ(after.size(), 5u);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(after[4], before[4]);
  EXPECT_NE(after[3].find("w:eastAsiaTheme=\"majorEastAsia\""), std::string::npos) << after[3];
  EXPECT_EQ(after[3].find("黑体"), std::string::npos) << after[3];
  // The styles are written with every value: the theme's faces as the theme's references.
  const pugi::xml_document styles = docmodel::docx::ParsePart("word/styles.xml", saved.at("word/styles.xml"), "w:styles");
  const auto fontsOf = [&](const char* id) {
    return docxtest::XmlOf(styles.document_element().find_child_by_attribute("w:style", "w:styleId", id).child("w:rPr").child("w:rFonts"));
  };
  const pugi::xml_document original = docmodel::docx::ParsePart("word/styles.xml", parts.at("word/styles.xml"), "w:styles");
  const pugi::xml_node defaults = original.document_element().child("w:docDefaults").child("w:rPrDefault").child("w:rPr");
  EXPECT_EQ(fontsOf("a"), docxtest::XmlOf(defaults.child("w:rFonts")));
  EXPECT_NE(fontsOf("1").find("w:asciiTheme=\"majorHAnsi\""), std::string::npos) << fontsOf("1");
  // Read again, the faces are the same.
  const auto reread = docmodel::docx::ReadWordFile(folder / "saved.docx");
  const auto view = word.View(docmodel::OpenContent(word, reread.content));
  EXPECT_EQ(view.Paragraph(2).font.nameFarEast, u"宋体");
  EXPECT_EQ(view.Paragraph(1).font.name, u"Calibri");
}

}  // namespace
