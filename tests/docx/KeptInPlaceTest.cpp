// What Word files hold around and between paragraphs stays where it stands through a run: hidden
// bookmarks (the targets of cross-references and of a table of contents' links), block-level
// content controls and custom XML around their paragraphs and tables, and an embedded document
// (altChunk) between paragraphs.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>

#include "WordFiles.h"
#include "docmodel/docx/Package.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/store/DocumentStore.h"

namespace {

using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

std::string Para(const char* text) { return std::string("<w:p><w:r><w:t>") + text + "</w:t></w:r></w:p>"; }

const std::string kHeading = "<w:p><w:bookmarkStart w:id=\"7\" w:name=\"_Toc1\"/><w:bookmarkStart w:id=\"8\" w:name=\"_Ref2\"/><w:r><w:t>一、案件事实</w:t></w:r>"
                             "<w:bookmarkEnd w:id=\"8\"/><w:bookmarkEnd w:id=\"7\"/></w:p>";
const std::string kToc = "<w:sdt><w:sdtPr><w:docPartObj><w:docPartGallery w:val=\"Table of Contents\"/></w:docPartObj></w:sdtPr><w:sdtContent>" +
                         Para("目录") + "<w:p><w:hyperlink w:anchor=\"_Toc1\"><w:r><w:t>一、案件事实</w:t></w:r></w:hyperlink></w:p></w:sdtContent></w:sdt>";
const std::string kTagged = "<w:customXml w:uri=\"urn:court\" w:element=\"party\">" + Para("原告张某") +
                            "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>证据</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:customXml>";
const std::string kChunk = "<w:altChunk r:id=\"rId5\"/>";

Parts Judgment() {
  Parts parts = docxtest::Package(kToc + Para("民事判决书") + kTagged + kHeading + "<w:p><w:r><w:t>见</w:t></w:r><w:fldSimple w:instr=\" REF _Ref2 \\h \">"
                                                                               "<w:r><w:t>一、案件事实</w:t></w:r></w:fldSimple></w:p>" +
                                  kChunk + Para("本院认为，判决如下。") + Para("审判员　李某") + Para("二〇二四年一月八日"),
                                  "", {{"word/chunk.htm", "<html><body><p>附：清单</p></body></html>"}});
  std::string& rels = parts.at("word/_rels/document.xml.rels");
  rels.replace(rels.find("</Relationships>"), 0,
               "<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/aFChunk\" Target=\"chunk.htm\"/>");
  std::string& types = parts.at("[Content_Types].xml");
  types.replace(types.find("</Types>"), 0, "<Default Extension=\"htm\" ContentType=\"application/xhtml+xml\"/>");
  return parts;
}

std::vector<std::string> Paths(const pugi::xml_document& main, const char* xpath) {
  std::vector<std::string> found;
  for (const auto& x : main.select_nodes(xpath)) found.push_back(docxtest::XmlOf(x.node()));
  return found;
}

TEST(KeptInPlace, ThroughARunAroundAndBetweenParagraphs) {
  ScratchFolder folder;
  docxtest::Save(folder, "in.docx", Judgment());
  const auto run = folder.Run({"in.docx", "-o", "out.docx"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Parts out = docmodel::docx::ReadPackage(folder / "out.docx");
  pugi::xml_document main;
  ASSERT_TRUE(main.load_string(out.at("word/document.xml").c_str()));
  // The table of contents' control still holds its two paragraphs, its link to the hidden bookmark.
  EXPECT_EQ(Paths(main, "//w:body/w:sdt/w:sdtPr/w:docPartObj/w:docPartGallery[@w:val='Table of Contents']").size(), 1u);
  EXPECT_EQ(Paths(main, "//w:body/w:sdt/w:sdtContent/w:p").size(), 2u) << out.at("word/document.xml");
  EXPECT_EQ(Paths(main, "//w:body/w:sdt/w:sdtContent/w:p/w:hyperlink[@w:anchor='_Toc1']").size(), 1u);
  // The custom XML still wraps its paragraph and its table.
  EXPECT_EQ(Paths(main, "//w:body/w:customXml[@w:element='party']/w:p//w:t[.='原告张某']").size(), 1u);
  EXPECT_EQ(Paths(main, "//w:body/w:customXml[@w:element='party']/w:tbl//w:t[.='证据']").size(), 1u);
  // The hidden bookmarks around the heading, both ends.
  for (const char* name : {"_Toc1", "_Ref2"}) {
    SCOPED_TRACE(name);
    const pugi::xml_node start = main.select_node((std::string("//w:bookmarkStart[@w:name='") + name + "']").c_str()).node();
    ASSERT_TRUE(start);
    EXPECT_EQ(std::string(start.parent().child("w:r").child("w:t").text().get()), "一、案件事实");
    EXPECT_TRUE(main.select_node((std::string("//w:bookmarkEnd[@w:id='") + start.attribute("w:id").value() + "']").c_str()).node());
  }
  // The run's own bookmarks take ids of their own.
  std::multiset<std::string> ids;
  for (const auto& x : main.select_nodes("//w:bookmarkStart")) ids.insert(x.node().attribute("w:id").value());
  for (const auto& id : ids) EXPECT_EQ(ids.count(id), 1u) << id;
  // The embedded document stands between the paragraphs, its part kept.
  EXPECT_EQ(Paths(main, "//w:body/w:altChunk[@r:id='rId5']").size(), 1u);
  EXPECT_EQ(out.at("word/chunk.htm"), Judgment().at("word/chunk.htm"));
}

// Edits around a content control keep it where it was: a paragraph inserted at its first
// paragraph's start falls inside, one at the start of the paragraph after it outside.
TEST(KeptInPlace, AContentControlFollowsTheEditsAroundIt) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", docxtest::Package(kToc + Para("民事判决书") + Para("本院认为"))));
  docmodel::DocumentContent content = file.content;
  const struct {
    const char* what;
    std::size_t at;  // paragraph before which one is inserted
    std::size_t inside;  // paragraphs the control then holds
  } cases[] = {{"at its first paragraph", 0, 3}, {"after it", 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    docmodel::WordProcessor word;
    const auto document = docmodel::OpenContent(word, content);
    docmodel::DocumentStore& store = *docmodel::StoreOfDocument(document.Get());
    store.Replace({}, store.Main().ParagraphStart(static_cast<int>(c.at)), store.Main().ParagraphStart(static_cast<int>(c.at)), u"新增\r");
    docmodel::docx::WriteWordFile(folder / "out.docx", docmodel::ContentOf(word, document), &file);
    pugi::xml_document main;
    ASSERT_TRUE(main.load_string(docmodel::docx::ReadPackage(folder / "out.docx").at("word/document.xml").c_str()));
    EXPECT_EQ(Paths(main, "//w:body/w:sdt/w:sdtContent/w:p").size(), c.inside);
    EXPECT_EQ(Paths(main, "//w:body/w:p").size(), 5u - c.inside);
  }
}

}  // namespace
