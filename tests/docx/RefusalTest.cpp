// Formatting a Word file holds that docmodel does not keep is named in the notes; the file's other
// parts survive a save; a file that is no Word file, or a save that cannot be done, fails without a
// trace.

#include <gtest/gtest.h>

#include <filesystem>

#include "WordFiles.h"
#include "docmodel/docx/DocxError.h"
#include "docmodel/store/DocumentStore.h"

namespace {

using docmodel::docx::DocxError;
using tools::testing::ScratchFolder;

const std::string kPlainBody = "<w:p><w:r><w:t>本院认为</w:t></w:r></w:p>";
const std::string kFooterPart = "word/footer1.xml";
std::string Footer(const std::string& paragraphs) {
  return "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" + paragraphs + "</w:ftr>";
}
const std::string kWithFooter = "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId2\"/></w:sectPr>";
const std::string kPageField =
    "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";

std::string ReadError(const docmodel::docx::Parts& parts) {
  ScratchFolder folder;
  const std::string path = docxtest::Save(folder, "in.docx", parts);
  try {
    docmodel::docx::ReadWordFile(path);
  } catch (const DocxError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;  // the file comes first
    return message;
  }
  return "";
}

TEST(WordFileRefusal, PackagesThatAreNoWordFiles) {
  ScratchFolder folder;
  const std::string text = folder.Write("text.docx", "民事判决书");
  EXPECT_THROW(
      {
        try {
          docmodel::docx::ReadWordFile(text);
        } catch (const DocxError& e) {
          EXPECT_STREQ(e.what(), (text + ": not a Word document (.docx): the file is not a zip package").c_str());
          throw;
        }
      },
      DocxError);
  // A file saved with a password: a compound file holding an EncryptionInfo stream.
  const std::string locked = folder.Write("locked.docx", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(64, '\0') +
                                                              std::string("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28));
  try {
    docmodel::docx::ReadWordFile(locked);
    ADD_FAILURE() << "read";
  } catch (const DocxError& e) {
    EXPECT_STREQ(e.what(), (locked + ": the file is encrypted (saved with a password); save it without the password first").c_str());
  }
  auto noMain = docxtest::Package(kPlainBody);
  noMain.erase("_rels/.rels");
  EXPECT_NE(ReadError(noMain).find("the package has no main document part"), std::string::npos);
  auto malformed = docxtest::Package(kPlainBody);
  malformed["word/document.xml"] = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p>";
  EXPECT_NE(ReadError(malformed).find("word/document.xml: malformed XML"), std::string::npos);
  // A root of another name or vocabulary is named beside the one expected.
  for (const auto& [root, found] : {std::pair<std::string, std::string>{"<document xmlns=\"urn:other\"><body/></document>", "<document> in the namespace urn:other"},
                                    {"<document><body/></document>", "<document> in no namespace"},
                                    {"<x:styles xmlns:x=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>",
                                     "<styles> in the namespace http://schemas.openxmlformats.org/wordprocessingml/2006/main"}}) {
    auto other = docxtest::Package(kPlainBody);
    other["word/document.xml"] = root;
    EXPECT_NE(ReadError(other).find("word/document.xml: the part's root is " + found +
                                    ", not <document> in the namespace http://schemas.openxmlformats.org/wordprocessingml/2006/main"),
              std::string::npos)
        << ReadError(other);
  }
}

// A strict file names its vocabularies differently; read, it is the transitional file, and saved
// it becomes one, under whatever prefix its main part gives the Word namespace.
TEST(WordFileRefusal, StrictPackagesAreReadAsTransitional) {
  for (const std::string prefix : {"w", "ns0"}) {
    SCOPED_TRACE(prefix);
    // The theme is written back as it was read, but for the names.
    auto parts = docxtest::Package(kPlainBody + "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>", "",
                                   {{"word/theme/theme1.xml", "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"/>"}});
    std::string& main = parts.at("word/document.xml");
    main.insert(main.find('>'), " w:conformance=\"strict\"");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"w:", prefix + ":"}, {"xmlns:w=", "xmlns:" + prefix + "="}})
      for (auto at = main.find(from); at != std::string::npos; at = main.find(from, at + to.size())) main.replace(at, from.size(), to);
    for (auto& [name, bytes] : parts) {
      for (const auto& [from, to] : {std::pair<std::string, std::string>{"schemas.openxmlformats.org/wordprocessingml/2006/main", "purl.oclc.org/ooxml/wordprocessingml/main"},
                                     {"schemas.openxmlformats.org/officeDocument/2006/relationships", "purl.oclc.org/ooxml/officeDocument/relationships"},
                                     {"schemas.openxmlformats.org/drawingml/2006/main", "purl.oclc.org/ooxml/drawingml/main"}})
        for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at)) bytes.replace(at, from.size(), to);
    }
    ScratchFolder folder;
    const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "strict.docx", parts));
    ASSERT_EQ(file.content.paragraphs.size(), 1u);
    EXPECT_EQ(file.content.paragraphs[0].text, u"本院认为");
    docmodel::docx::WriteWordFile(folder / "out.docx", file.content, &file);
    const auto saved = docmodel::docx::ReadPackage(folder / "out.docx");
    for (const auto& [name, bytes] : saved) EXPECT_EQ(bytes.find("purl.oclc.org"), std::string::npos) << name;
    EXPECT_EQ(saved.at("word/document.xml").find("conformance"), std::string::npos) << saved.at("word/document.xml");
    EXPECT_EQ(docmodel::docx::ReadWordFile(folder / "out.docx").content.paragraphs[0].text, u"本院认为");
  }
}

TEST(WordFileRefusal, UnkeptFormattingIsNotedAndTheTextKept) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(
      folder, "in.docx",
      docxtest::Package("<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"840\"/></w:tabs></w:pPr>"
                        "<w:r><w:rPr><w:highlight w:val=\"yellow\"/></w:rPr><w:t>甲</w:t></w:r>"
                        "<w:bookmarkStart w:id=\"0\" w:name=\"_GoBack\"/><w:bookmarkEnd w:id=\"0\"/></w:p>")));
  ASSERT_EQ(file.content.paragraphs.size(), 1u);
  EXPECT_EQ(file.content.paragraphs[0].text, u"甲");
  EXPECT_TRUE(file.content.bookmarks.empty());  // a hidden bookmark is kept as markup (KeptMarkupTest)
  const docmodel::docx::Notes expected = {"character formatting <w:highlight>", "paragraph formatting <w:tabs>"};
  EXPECT_EQ(file.notes, expected);
}

// A note says what changes the result: a style no paragraph uses, or a property switched off,
// changes nothing.
TEST(WordFileRefusal, OnlyWhatTheDocumentUsesIsNoted) {
  ScratchFolder folder;
  const std::string styles =
      "<w:style w:type=\"paragraph\" w:styleId=\"Used\"><w:name w:val=\"Used\"/><w:basedOn w:val=\"Base\"/></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"Base\"><w:name w:val=\"Base\"/><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"840\"/></w:tabs></w:pPr></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"Unused\"><w:name w:val=\"Unused\"/><w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr>"
      "<w:shd w:val=\"clear\" w:fill=\"FF0000\"/></w:pPr><w:rPr><w:highlight w:val=\"yellow\"/></w:rPr></w:style>"
      "<w:style w:type=\"character\" w:styleId=\"Marked\"><w:name w:val=\"Marked\"/><w:rPr><w:em w:val=\"dot\"/></w:rPr></w:style>"
      "<w:style w:type=\"character\" w:styleId=\"Idle\"><w:name w:val=\"Idle\"/><w:rPr><w:shadow/></w:rPr></w:style>";
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(
      folder, "in.docx",
      docxtest::Package("<w:p><w:pPr><w:pStyle w:val=\"Used\"/><w:bidi w:val=\"0\"/></w:pPr>"
                        "<w:r><w:rPr><w:rStyle w:val=\"Marked\"/><w:position w:val=\"0\"/></w:rPr><w:t>甲</w:t></w:r></w:p>",
                        styles)));
  const docmodel::docx::Notes expected = {"paragraph formatting <w:tabs>", "character formatting <w:em>"};
  EXPECT_EQ(file.notes, expected);
}

TEST(WordFileRefusal, ContentControlsGiveUpTheirContent) {
  // Word's page-number gallery wraps the footer's paragraph in a content control.
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(
      folder, "in.docx",
      docxtest::Package("<w:sdt><w:sdtPr/><w:sdtContent>" + kPlainBody + "</w:sdtContent></w:sdt>" + kWithFooter, "",
                        {{kFooterPart, Footer("<w:sdt><w:sdtPr><w:docPartObj/></w:sdtPr><w:sdtContent><w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr>" +
                                              kPageField + "</w:p></w:sdtContent></w:sdt>")}})));
  ASSERT_EQ(file.content.paragraphs.size(), 1u);
  EXPECT_EQ(file.content.paragraphs[0].text, u"本院认为");
  EXPECT_TRUE(file.content.footers[0].pageNumbers.present);
  EXPECT_EQ(file.content.footers[0].pageNumbers.alignment, 2);
  EXPECT_EQ(file.notes, docmodel::docx::Notes{"content controls (their content is kept)"});
  // The older page-number element in a run is a page number too.
  const auto older = docmodel::docx::ReadWordFile(docxtest::Save(
      folder, "older.docx", docxtest::Package(kPlainBody + kWithFooter, "", {{kFooterPart, Footer("<w:p><w:r><w:pgNum/></w:r></w:p>")}})));
  EXPECT_TRUE(older.content.footers[0].pageNumbers.present);
}

TEST(WordFileRefusal, StylesInheritFromTheirBaseAndTheDefaults) {
  const std::string styles =
      "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"32\"/></w:rPr></w:rPrDefault></w:docDefaults>"
      "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"a\"><w:name w:val=\"Normal\"/>"
      "<w:rPr><w:rFonts w:eastAsia=\"仿宋\"/></w:rPr></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"b\"><w:name w:val=\"正文缩进\"/><w:basedOn w:val=\"a\"/>"
      "<w:pPr><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:b/></w:rPr></w:style>"
      "<w:style w:type=\"character\" w:styleId=\"c\"><w:name w:val=\"强调\"/><w:rPr><w:i/></w:rPr></w:style>";
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(
      folder, "in.docx",
      docxtest::Package("<w:p><w:pPr><w:pStyle w:val=\"b\"/></w:pPr><w:r><w:rPr><w:rStyle w:val=\"c\"/></w:rPr><w:t>甲</w:t></w:r></w:p>"
                        "<w:p><w:r><w:t>乙</w:t></w:r></w:p>",
                        styles)));
  const auto& content = file.content;
  ASSERT_EQ(content.paragraphs.size(), 2u);
  EXPECT_EQ(content.paragraphs[0].style, u"正文缩进");
  EXPECT_EQ(content.paragraphs[1].style, docmodel::kNormalStyle);  // no style named: the default one
  const auto indented = std::find_if(content.styles.begin(), content.styles.end(), [](const auto& s) { return s.name == u"正文缩进"; });
  ASSERT_NE(indented, content.styles.end());
  EXPECT_EQ(indented->font.size, 16);
  EXPECT_EQ(indented->font.nameFarEast, u"仿宋");
  EXPECT_EQ(indented->font.bold, -1);
  EXPECT_EQ(indented->format.alignment, 1);
  ASSERT_FALSE(content.paragraphs[0].runs.empty());
  EXPECT_EQ(content.paragraphs[0].runs[0].font.values.italic, -1);  // the character style as direct formatting
  EXPECT_EQ(file.styleIds.at(u"正文缩进"), "b");
}

TEST(WordFileSave, KeepsTheOtherPartsAndReplacesTheOldFooters) {
  ScratchFolder folder;
  docmodel::docx::Parts extra = {{"word/theme/theme1.xml", "<a:theme xmlns:a=\"urn:theme\"/>"},
                                 {"docProps/core.xml", "<cp:coreProperties xmlns:cp=\"urn:core\"/>"},
                                 {kFooterPart, Footer("<w:p><w:r><w:t>旧页脚</w:t></w:r></w:p>")}};
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", docxtest::Package(kPlainBody + kWithFooter, "", extra)));
  EXPECT_EQ(file.content.footers[0].paragraphs.at(0).text, u"旧页脚");
  docmodel::DocumentContent changed = file.content;
  changed.footers[0].paragraphs[0].text = u"新页脚";
  docmodel::docx::WriteWordFile(folder / "out.docx", changed, &file);
  const auto parts = docmodel::docx::ReadPackage(folder / "out.docx");
  EXPECT_EQ(parts.at("word/theme/theme1.xml"), extra.at("word/theme/theme1.xml"));
  EXPECT_EQ(parts.at("docProps/core.xml"), extra.at("docProps/core.xml"));
  const auto again = docmodel::docx::ReadWordFile(folder / "out.docx");
  EXPECT_EQ(again.content.footers[0].paragraphs.at(0).text, u"新页脚");
  EXPECT_EQ(again.content.paragraphs.at(0).text, u"本院认为");
}

TEST(WordFileSave, TextAWordFileCannotHoldLeavesTheOldFile) {
  ScratchFolder folder;
  const std::string path = folder.Write("out.docx", "old");
  docmodel::DocumentContent content;
  content.paragraphs = {{.text = u"甲"}, {.text = u"乙\u0001"}};
  try {
    docmodel::docx::WriteWordFile(path, content);
    ADD_FAILURE() << "no error";
  } catch (const DocxError& error) {
    EXPECT_EQ(std::string(error.what()), path + ": the main text, paragraph 2 holds the control character U+0001, which a Word file cannot hold");
  }
  EXPECT_EQ(tools::testing::ReadFile(path), "old");
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"out.docx"});
}

}  // namespace
