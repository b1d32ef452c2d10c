// The package written is checked before it goes out: a part without a content type, XML that is
// not well-formed (a prefix without its declaration too) or a relationship to a missing part fails
// the save with the fault named, and nothing is written. Files whose sections end inside a content
// control, or whose runs declare their own namespaces, come out whole.

#include "docmodel/docx/PackageCheck.h"

#include <gtest/gtest.h>


#include "WordFiles.h"
#include "docmodel/docx/DocxError.h"
#include "docmodel/docx/Package.h"
#include "docmodel/docx/Relationships.h"
#include "xml/ScanXml.h"

namespace {

using docmodel::docx::DocxError;
using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

// The message of checking `parts`, or "" when they pass.
std::string CheckError(const Parts& parts) {
  docmodel::docx::PartsToWrite toWrite;
  for (const auto& [name, bytes] : parts) toWrite.emplace(name, docmodel::docx::PartToWrite{bytes});
  try {
    docmodel::docx::CheckPackage(toWrite);
  } catch (const DocxError& error) {
    return error.what();
  }
  return "";
}

TEST(WrittenPackage, TheCheckNamesTheFirstFault) {
  const auto with = [](std::initializer_list<std::pair<const std::string, std::string>> changes, const char* without = nullptr) {
    Parts parts = docxtest::Package("<w:p><w:r><w:t>本院认为</w:t></w:r></w:p>", "", {{"word/footer1.xml", "<w:ftr xmlns:w=\"urn:w\"/>"}});
    for (const auto& [name, bytes] : changes) parts[name] = bytes;
    if (without) parts.erase(without);
    return parts;
  };
  std::string rels = with({}).at("word/_rels/document.xml.rels");
  rels.replace(rels.find("</Relationships>"), 0,
               "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" "
               "Target=\"https://court.example/case\" TargetMode=\"External\"/>"
               "<Relationship Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"media/seal%201.png\"/>");
  const struct {
    const char* name;
    Parts parts;
    std::string fault;  // "" passes
  } cases[] = {
      {"a package as the writer makes it", with({}), ""},
      {"an external target and an escaped name", with({{"word/_rels/document.xml.rels", rels}, {"word/media/seal 1.png", "PNG"}, {"[Content_Types].xml", [&] {
         std::string types = with({}).at("[Content_Types].xml");
         return types.replace(types.find("</Types>"), 0, "<Default Extension=\"PNG\" ContentType=\"image/png\"/>");
       }()}}),
       ""},
      {"no content types", with({}, "[Content_Types].xml"), "the package has no [Content_Types].xml"},
      {"a part without a content type", with({{"word/media/seal.emf", "EMF"}}), "word/media/seal.emf has no content type"},
      {"a relationship to a missing part", with({}, "word/footer1.xml"),
       "word/_rels/document.xml.rels: the relationship rId2 points to the part word/footer1.xml, which the package lacks"},
      {"a picture the relationship names, missing", with({{"word/_rels/document.xml.rels", rels}}), "points to the part word/media/seal 1.png"},
      {"a prefix without its declaration", with({{"word/footer1.xml", "<w:ftr xmlns:w=\"urn:w\"><v:shape/></w:ftr>"}}), "word/footer1.xml: malformed XML"},
      {"a part cut short", with({{"word/styles.xml", "<w:styles xmlns:w=\"urn:w\"><w:style>"}}), "word/styles.xml: malformed XML"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = CheckError(c.parts);
    if (c.fault.empty()) EXPECT_EQ(error, "");
    else EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

// Kept markup whose prefix the main part does not bind would make the part malformed: the save
// fails naming it, and the file that stood at the path stays as it was.
TEST(WrittenPackage, ABrokenPackageIsNeverWritten) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", docxtest::Package("<w:p><w:r><w:t>判决书</w:t></w:r></w:p>")));
  docmodel::DocumentContent content = file.content;
  content.kept.push_back({.offset = 0, .kind = docmodel::KeptKind::Point, .xml = "<w:r><seal:stamp/></w:r>"});
  const std::string out = folder.Write("out.docx", "an earlier file");
  try {
    docmodel::docx::WriteWordFile(out, content, &file);
    FAIL() << "written";
  } catch (const DocxError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("the file written would be broken, so it is not written: word/document.xml: malformed XML"), std::string::npos) << message;
  }
  EXPECT_EQ(tools::testing::ReadFile(out), "an earlier file");
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"in.docx", "out.docx"}));
}

std::string TextParagraph(const char* text, const std::string& sectPr = "") {
  return "<w:p>" + (sectPr.empty() ? std::string() : "<w:pPr>" + sectPr + "</w:pPr>") + "<w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

// A table of contents in a content control whose last paragraph ends the first section; the
// second section names a header of its own, which must stay as the file held it.
TEST(WrittenPackage, ASectionEndingInAContentControlKeepsTheLaterSectionsHeaders) {
  const std::string header = "<w:hdr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" + TextParagraph("附件页眉") + "</w:hdr>";
  const std::string second = "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId3\"/><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>";
  Parts parts = docxtest::Package("<w:sdt><w:sdtPr><w:docPartObj><w:docPartGallery w:val=\"Table of Contents\"/></w:docPartObj></w:sdtPr><w:sdtContent>" +
                                      TextParagraph("目录") + TextParagraph("一、案件事实", "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>") +
                                      "</w:sdtContent></w:sdt>" + TextParagraph("民事判决书") + TextParagraph("本院认为") + second,
                                  "", {{"word/header1.xml", header}});
  std::string& rels = parts.at("word/_rels/document.xml.rels");
  rels.replace(rels.find("</Relationships>"), 0,
               "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>");
  std::string& types = parts.at("[Content_Types].xml");
  types.replace(types.find("</Types>"), 0,
                "<Override PartName=\"/word/header1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>");
  ScratchFolder folder;
  docxtest::Save(folder, "toc.docx", parts);
  const auto run = folder.Run({"toc.docx", "-o", "out.docx"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Parts out = docmodel::docx::ReadPackage(folder / "out.docx");
  EXPECT_EQ(out.at("word/header1.xml"), header);
  // The body's section still names that header through a relationship to it.
  pugi::xml_document main;
  main.load_string(out.at("word/document.xml").c_str());
  const std::string id = main.select_node("//w:body/w:sectPr/w:headerReference").node().attribute("r:id").value();
  bool found = false;
  for (const auto& r : docmodel::docx::ReadRelationships(out, "word/document.xml")) found = found || (r.id == id && r.target == "word/header1.xml");
  EXPECT_TRUE(found) << id;
  EXPECT_EQ(main.select_nodes("//w:sectPr").size(), 2u);
}

// A namespace declared on the run of a picture, not on the root: the picture is kept and the
// main part written stays well-formed.
TEST(WrittenPackage, ANamespaceDeclaredOnARunStaysDeclared) {
  ScratchFolder folder;
  docxtest::Save(folder, "vml.docx",
                 docxtest::Package("<w:p><w:r><w:t>民事判决书</w:t></w:r></w:p><w:p><w:r xmlns:v=\"urn:schemas-microsoft-com:vml\"><w:pict><v:shape id=\"seal\" "
                                   "style=\"position:absolute\"/></w:pict></w:r><w:r><w:t>二〇二四年一月八日</w:t></w:r></w:p>"));
  const auto run = folder.Run({"vml.docx", "-o", "out.docx"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string main = docmodel::docx::ReadPackage(folder / "out.docx").at("word/document.xml");
  EXPECT_NO_THROW(xml::ScanXml(main));
  EXPECT_NE(main.find("<v:shape id=\"seal\""), std::string::npos) << main;
}

}  // namespace
