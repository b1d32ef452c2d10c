// A court's own headers and footers that docmodel cannot read whole (a page number between dashes,
// "第 1 页 共 N 页", a logo, a table, a date) no longer refuse the file: unedited they go back as
// the file held them; edited (the run empties every header and footer of the first section)
// they are replaced by what docmodel then holds.

#include <gtest/gtest.h>

#include "WordFiles.h"
#include "docmodel/docx/Relationships.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/store/DocumentStore.h"

namespace {

using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

std::string Field(const char* instruction, const char* shown) {
  return std::string("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> ") + instruction +
         " </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>" + shown +
         "</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}
std::string TextRun(const char* text) { return std::string("<w:r><w:t xml:space=\"preserve\">") + text + "</w:t></w:r>"; }

constexpr char kLogo[] = "<w:r><w:drawing><wp:inline><wp:extent cx=\"540000\" cy=\"540000\"/><wp:docPr id=\"1\" name=\"法徽\"/><a:graphic>"
                         "<a:graphicData uri=\"urn:picture\"/></a:graphic></wp:inline></w:drawing></w:r>";

struct Case {
  const char* what;
  const char* kind;  // "header" or "footer"
  std::string paragraphs;
  std::u16string standIn;  // the text docmodel lays out in its place
};

const Case kCases[] = {
    {"a page number between dashes", "footer", "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" + TextRun("— ") + Field("PAGE", "1") + TextRun(" —") + "</w:p>",
     u"— 1 —"},
    {"page N of M", "footer", "<w:p>" + TextRun("第 ") + Field("PAGE", "1") + TextRun(" 页 共 ") + Field("NUMPAGES", "3") + TextRun(" 页") + "</w:p>",
     u"第 1 页 共 3 页"},
    {"a logo beside the court's name", "header", "<w:p>" + std::string(kLogo) + TextRun("北京市朝阳区人民法院") + "</w:p>", u"北京市朝阳区人民法院"},
    {"a logo alone", "header", "<w:p>" + std::string(kLogo) + "</w:p>", u""},
    {"a table", "header", "<w:tbl><w:tr><w:tc><w:p>" + TextRun("案号") + "</w:p></w:tc><w:tc><w:p>" + TextRun("（2024）京0105民初1号") + "</w:p></w:tc></w:tr></w:tbl><w:p/>",
     u"案号"},
    {"a date field", "footer", "<w:p><w:fldSimple w:instr=\" DATE \\@ yyyy\">" + TextRun("2024") + "</w:fldSimple></w:p>", u"2024"},
};

const std::string kNamespaces = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                                "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
                                "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";

// A judgment whose first section names the case's header or footer (rId2, footer1.xml; a header
// goes by rId3, header1.xml).
Parts Judgment(const Case& c) {
  const bool header = std::string(c.kind) == "header";
  const std::string part = header ? "word/header1.xml" : "word/footer1.xml";
  const std::string root = header ? "w:hdr" : "w:ftr";
  Parts parts = docxtest::Package("<w:p>" + TextRun("民事判决书") + "</w:p><w:p>" + TextRun("本院认为，判决如下。") + "</w:p><w:sectPr><w:" + c.kind +
                                      "Reference w:type=\"default\" r:id=\"" + (header ? "rId3" : "rId2") + "\"/></w:sectPr>",
                                  "", {{part, "<" + root + " " + kNamespaces + ">" + c.paragraphs + "</" + root + ">"}});
  if (header) {
    std::string& rels = parts.at("word/_rels/document.xml.rels");
    rels.replace(rels.find("</Relationships>"), 0,
                 "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>");
    parts.erase("word/footer1.xml");
    rels.erase(rels.find("<Relationship Id=\"rId2\""), rels.find("<Relationship Id=\"rId3\"") - rels.find("<Relationship Id=\"rId2\""));
  }
  std::string& types = parts.at("[Content_Types].xml");
  types.replace(types.find("</Types>"), 0, "<Override PartName=\"/" + part + "\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml." +
                                              c.kind + "+xml\"/>");
  return parts;
}

std::string PartOf(const Case& c) { return std::string("word/") + c.kind + "1.xml"; }

TEST(CourtHeadersFooters, UneditedTheyGoBackAsTheFileHeldThem) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const Parts parts = Judgment(c);
    const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", parts));
    docmodel::WordProcessor word;
    const auto document = docmodel::OpenContent(word, file.content);
    const auto view = word.View(document);
    const docmodel::HeaderFooterSnapshot story = std::string(c.kind) == "header" ? view.Header(1) : view.Footer(1);
    EXPECT_EQ(story.text.substr(0, c.standIn.size()), c.standIn);
    docmodel::docx::WriteWordFile(folder / "out.docx", docmodel::ContentOf(word, document), &file);
    const Parts out = docmodel::docx::ReadPackage(folder / "out.docx");
    EXPECT_EQ(out.at(PartOf(c)), parts.at(PartOf(c)));
    // The section names it by its own relationship.
    std::string id;
    for (const auto& r : docmodel::docx::ReadRelationships(out, "word/document.xml"))
      if (r.target == PartOf(c)) id = r.id;
    EXPECT_EQ(id, std::string(c.kind) == "header" ? "rId3" : "rId2");
    EXPECT_NE(out.at("word/document.xml").find(std::string(c.kind) + "Reference w:type=\"default\" r:id=\"" + id + "\""), std::string::npos);
  }
}

// Emptying the text replaces the file's story even where the stand-in was empty already (a logo
// alone in the Normal style), as the Fallback binding's wipe leaves it.
TEST(CourtHeadersFooters, EmptyingTheTextReplacesThem) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", Judgment(c)));
    docmodel::WordProcessor word;
    const auto document = docmodel::OpenContent(word, file.content);
    docmodel::DocumentStore& store = *docmodel::StoreOfDocument(document.Get());
    const docmodel::StoryId id{std::string(c.kind) == "header" ? docmodel::StoryId::Kind::Header : docmodel::StoryId::Kind::Footer, 1};
    store.Replace(id, 0, store.StoryOf(id).Length(), u"");
    docmodel::docx::WriteWordFile(folder / "out.docx", docmodel::ContentOf(word, document), &file);
    const Parts out = docmodel::docx::ReadPackage(folder / "out.docx");
    for (const auto& [name, bytes] : out)
      if (name.starts_with(std::string("word/") + c.kind)) {
        EXPECT_EQ(bytes.find("w:drawing"), std::string::npos) << name;
        EXPECT_EQ(bytes.find("w:tbl"), std::string::npos) << name;
        EXPECT_EQ(bytes.find("NUMPAGES"), std::string::npos) << name;
      }
  }
}

// The run, in both bindings, gives the first section its own headers and page-number footers.
TEST(CourtHeadersFooters, TheRunReplacesThemInBothBindings) {
  for (const char* host : {"word", "wps"})
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.what) + ", " + host);
      ScratchFolder folder;
      docxtest::Save(folder, "in.docx", Judgment(c));
      const auto run = folder.Run({"in.docx", "-o", "out.docx", "--host", host});
      ASSERT_EQ(run.status, 0) << run.err;
      const Parts out = docmodel::docx::ReadPackage(folder / "out.docx");
      std::string stories;
      for (const auto& [name, bytes] : out)
        if (name.starts_with("word/header") || name.starts_with("word/footer")) stories += bytes;
      EXPECT_EQ(stories.find("w:drawing"), std::string::npos);
      EXPECT_EQ(stories.find("NUMPAGES"), std::string::npos);
      EXPECT_EQ(stories.find("案号"), std::string::npos);
      EXPECT_NE(stories.find(" PAGE "), std::string::npos);  // the run's own page numbers
    }
}

}  // namespace
