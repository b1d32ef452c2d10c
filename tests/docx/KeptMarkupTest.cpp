// What docmodel does not format is kept where it stands and written back unchanged: tables give
// their cells' paragraphs to the story with Word's end-of-cell and end-of-row marks; pictures,
// fields' codes, hyperlinks, comments, notes' references, content controls and list numbering go
// back as the file held them, moving with the edits around them; tracked changes are accepted as
// Word accepts them.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "WordFiles.h"
#include "automation/WordDispIds.h"
#include "docmodel/docx/KeptXml.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/store/DocumentStore.h"

namespace {

using docmodel::docx::Parts;
using tools::testing::ScratchFolder;

constexpr char kInline[] = "<w:drawing><wp:inline distT=\"0\"><wp:extent cx=\"914400\" cy=\"914400\"/><a:graphic/></wp:inline></w:drawing>";
constexpr char kAnchoredSeal[] =
    "<w:drawing><wp:anchor behindDoc=\"0\" allowOverlap=\"1\"><wp:positionH relativeFrom=\"column\"><wp:posOffset>2000000</wp:posOffset>"
    "</wp:positionH><wp:extent cx=\"1440000\" cy=\"1440000\"/><wp:wrapNone/><a:graphic/></wp:anchor></w:drawing>";

std::string Text(const char* text) { return std::string("<w:r><w:t xml:space=\"preserve\">") + text + "</w:t></w:r>"; }
// A paragraph as the writer puts it, with the default style named.
std::string Normal(const char* text) { return "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr>" + Text(text) + "</w:p>"; }

// The XML of every element named `name` in the document part, in order.
std::vector<std::string> Elements(const std::string& part, const char* name) {
  pugi::xml_document document;
  document.load_string(part.c_str());
  std::vector<std::string> found;
  for (const auto& x : document.select_nodes((std::string("//") + name).c_str())) found.push_back(docxtest::XmlOf(x.node()));
  return found;
}

// The file read, opened in docmodel, edited by `edit`, and written back: the saved main part.
template <class Edit> std::string Saved(const Parts& parts, Edit edit) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", parts));
  docmodel::WordProcessor word(docmodel::HostProfile::Word);
  const auto document = docmodel::OpenContent(word, file.content);
  edit(*docmodel::StoreOfDocument(document.Get()));
  docmodel::docx::WriteWordFile(folder / "out.docx", docmodel::ContentOf(word, document), &file);
  return docmodel::docx::ReadPackage(folder / "out.docx").at("word/document.xml");
}
std::string Saved(const Parts& parts) {
  return Saved(parts, [](docmodel::DocumentStore&) {});
}

std::u16string StoryText(const Parts& parts) {
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", parts));
  docmodel::WordProcessor word(docmodel::HostProfile::Word);
  return word.View(docmodel::OpenContent(word, file.content)).Text();
}

TEST(KeptMarkup, StandsInTheStoryAndGoesBackUnchanged) {
  struct Case {
    const char* what;
    std::string body;
    std::u16string text;  // the story as Range.Text shows it
    const char* element;  // kept elements, compared XML-equal
  };
  const std::string field = "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> DATE \\@ \"yyyy\" </w:instrText></w:r>"
                            "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" + Text("2024") + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
  const Case cases[] = {
      {"inline picture: one character", "<w:p>" + Text("甲") + "<w:r>" + kInline + "</w:r>" + Text("乙") + "</w:p>", u"甲\u0001乙\r", "w:drawing"},
      {"floating seal: no character", "<w:p>" + Text("二〇二四年") + "<w:r>" + kAnchoredSeal + "</w:r></w:p>", u"二〇二四年\r", "w:drawing"},
      {"hyperlink: its text is the story's", "<w:p>" + Text("见") + "<w:hyperlink r:id=\"rId9\" w:history=\"1\">" + Text("网址") + "</w:hyperlink></w:p>",
       u"见网址\r", "w:hyperlink"},
      {"field: the result is text, the code kept", "<w:p>" + Text("日期") + field + "</w:p>", u"日期2024\r", "w:instrText"},
      {"simple field", "<w:p><w:fldSimple w:instr=\" NUMPAGES \">" + Text("3") + "</w:fldSimple></w:p>", u"3\r", "w:fldSimple"},
      {"comment", "<w:p><w:commentRangeStart w:id=\"0\"/>" + Text("甲") + "<w:commentRangeEnd w:id=\"0\"/><w:r><w:commentReference w:id=\"0\"/></w:r></w:p>",
       u"甲\r", "w:commentReference"},
      {"comment over paragraphs, its range marks between them",
       "<w:commentRangeStart w:id=\"0\"/>" + Normal("甲") + Normal("乙") + "<w:commentRangeEnd w:id=\"0\"/>", u"甲\r乙\r", "w:commentRangeEnd"},
      {"footnote reference: one character", "<w:p>" + Text("甲") + "<w:r><w:rPr><w:rStyle w:val=\"FootnoteReference\"/></w:rPr><w:footnoteReference w:id=\"1\"/></w:r></w:p>",
       u"甲\u0002\r", "w:r[w:footnoteReference]"},
      {"content control", "<w:p><w:sdt><w:sdtPr><w:alias w:val=\"案号\"/></w:sdtPr><w:sdtContent>" + Text("（2024）") + "</w:sdtContent></w:sdt></w:p>",
       u"（2024）\r", "w:sdt"},
      {"list numbering", "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>" + Text("诉讼请求") + "</w:p>",
       u"诉讼请求\r", "w:numPr"},
      {"equation", "<w:p><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath></w:p>", u"\r", "m:oMath"},
      {"table: cell and row marks", "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"4000\"/></w:tblGrid>"
       "<w:tr><w:trPr><w:tblHeader/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr>" + Normal("名称") + "</w:tc>"
       "<w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr>" + Normal("数量") + Normal("（件）") + "</w:tc></w:tr></w:tbl><w:p/>",
       u"名称\r\a数量\r（件）\r\a\r\a\r", "w:tbl"},
      {"nested table", "<w:tbl><w:tblGrid/><w:tr><w:tc>" + Normal("外") + "<w:tbl><w:tblGrid/><w:tr><w:tc>" + Normal("内") +
       "</w:tc></w:tr></w:tbl><w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr></w:p></w:tc></w:tr></w:tbl><w:p/>", u"外\r内\r\a\r\a\r\a\r\a\r", "w:tbl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Parts parts = docxtest::Package(c.body);
    EXPECT_EQ(StoryText(parts), c.text);
    const auto kept = Elements(parts.at("word/document.xml"), c.element);
    ASSERT_FALSE(kept.empty());
    const std::string saved = Saved(parts);
    EXPECT_EQ(Elements(saved, c.element), kept) << saved;
  }
}

TEST(KeptMarkup, MovesWithTheEditsAroundIt) {
  const Parts parts = docxtest::Package("<w:p>" + Text("甲") + "<w:r>" + kInline + "</w:r>" + Text("乙") + "<w:r>" + kAnchoredSeal + "</w:r></w:p>");
  // Text typed before both: the picture and the seal follow their neighbours.
  const std::string typed = Saved(parts, [](docmodel::DocumentStore& store) { store.Replace({}, 0, 0, u"本院\r"); });
  EXPECT_EQ(Elements(typed, "w:p[2]/w:r[w:drawing/wp:inline]").size(), 1u) << typed;
  EXPECT_EQ(Elements(typed, "w:p[2]/w:r[w:drawing/wp:anchor]").size(), 1u) << typed;
  // Deleting the picture's character deletes the picture; the seal stays at the deletion.
  const std::string deleted = Saved(parts, [](docmodel::DocumentStore& store) { store.Replace({}, 1, 3, u""); });
  EXPECT_TRUE(Elements(deleted, "wp:inline").empty()) << deleted;
  EXPECT_EQ(Elements(deleted, "wp:anchor").size(), 1u) << deleted;
}

// An inline picture's character takes the picture's extent in its line (a VML one its shape's
// width and height): two pictures of 400 points do not share a page, two wide ones do not share a line. A floating picture takes room
// only when text flows above and below it.
TEST(KeptMarkup, PicturesTakeTheirRoomInTheFlow) {
  const auto picture = [](int widthPoints, int heightPoints) {
    return "<w:r><w:drawing><wp:inline><wp:extent cx=\"" + std::to_string(widthPoints * 12700) + "\" cy=\"" + std::to_string(heightPoints * 12700) +
           "\"/></wp:inline></w:drawing></w:r>";
  };
  const auto floating = [](const char* wrap) {
    return std::string("<w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\"><wp:extent cx=\"") + std::to_string(690 * 12700) + "\" cy=\"" +
           std::to_string(690 * 12700) + "\"/>" + wrap + "</wp:anchor></w:drawing></w:r>";
  };
  const std::string vml = "<w:r><w:pict><v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\" style=\"width:100pt;height:5.6in\"><v:imagedata r:id=\"rId9\"/></v:shape></w:pict></w:r>";
  struct Case {
    const char* what;
    std::string body;
    int pages;
    std::size_t linesOnFirstPage;
  };
  const Case cases[] = {
      {"tall pictures", "<w:p>" + picture(100, 400) + "</w:p><w:p>" + picture(100, 400) + "</w:p>", 2, 1},
      {"wide pictures", "<w:p>" + picture(300, 20) + picture(300, 20) + "</w:p>", 1, 2},
      {"small pictures", "<w:p>" + picture(10, 10) + picture(10, 10) + "</w:p>", 1, 1},
      {"tall VML pictures, sized by their shape's style", "<w:p>" + vml + "</w:p><w:p>" + vml + "</w:p>", 2, 1},
      {"floating, text above and below", "<w:p>" + Text("甲") + floating("<wp:wrapTopAndBottom/>") + "</w:p>" + Normal("乙"), 2, 1},
      {"floating over the text", "<w:p>" + Text("甲") + floating("<wp:wrapNone/>") + "</w:p>" + Normal("乙"), 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", docxtest::Package(c.body)));
    docmodel::WordProcessor word(docmodel::HostProfile::Word);
    const auto view = word.View(docmodel::OpenContent(word, file.content));
    EXPECT_EQ(view.PageCount(), c.pages);
    EXPECT_EQ(view.Pages().at(0).lines.size(), c.linesOnFirstPage);
  }
}

// A page keeps room at its foot for the footnotes its lines refer to: the lines that no longer fit
// go to the next page. The note is laid out as any story is, its own font sizes included.
TEST(KeptMarkup, FootnotesTakeRoomOnTheirPage) {
  std::string note;
  for (int i = 0; i < 300; ++i) note += "注";
  const std::string plain = Normal(note.c_str());
  const std::string large = "<w:p><w:r><w:rPr><w:sz w:val=\"48\"/></w:rPr><w:t>" + note + "</w:t></w:r></w:p>";
  const auto firstPageLines = [](const std::string& noteParagraphs) {
    std::string body = "<w:p>" + Text("甲") + "<w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>";
    for (int i = 0; i < 80; ++i) body += Normal("乙");
    const std::string notes = "<w:footnotes xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:footnote w:id=\"1\">" +
                              noteParagraphs + "</w:footnote></w:footnotes>";
    Parts parts = docxtest::Package(body, "", noteParagraphs.empty() ? Parts{} : Parts{{"word/footnotes.xml", notes}});
    if (!noteParagraphs.empty()) {
      std::string& rels = parts.at("word/_rels/document.xml.rels");
      rels.insert(rels.find("</Relationships>"),
                  "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes\" Target=\"footnotes.xml\"/>");
    }
    ScratchFolder folder;
    const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", parts));
    docmodel::WordProcessor word(docmodel::HostProfile::Word);
    return word.View(docmodel::OpenContent(word, file.content)).Pages().at(0).lines.size();
  };
  // Seven lines of notes and the separator take the room of more than three lines of text; the
  // same note at 24 points takes more room still.
  EXPECT_LT(firstPageLines(plain) + 3, firstPageLines(""));
  EXPECT_LT(firstPageLines(large) + 3, firstPageLines(plain));
}

TEST(KeptMarkup, TablesKeepTheirShapeThroughEdits) {
  const std::string row = "<w:tr><w:tc><w:p>" + Text("甲") + "</w:p></w:tc><w:tc><w:p>" + Text("乙") + "</w:p></w:tc></w:tr>";
  const Parts parts = docxtest::Package("<w:tbl><w:tblPr><w:tblStyle w:val=\"T\"/></w:tblPr><w:tblGrid/>" + row + row + "</w:tbl><w:p>" + Text("后") + "</w:p>");
  EXPECT_EQ(StoryText(parts), u"甲\r\a乙\r\a\r\a甲\r\a乙\r\a\r\a后\r");
  // A mark typed into a cell makes a second paragraph of that cell; the end-of-cell mark stays last.
  const std::string split = Saved(parts, [](docmodel::DocumentStore& store) { store.Replace({}, 1, 1, u"\r"); });
  EXPECT_EQ(Elements(split, "w:tbl").size(), 1u);
  EXPECT_EQ(Elements(split, "w:tbl/w:tr").size(), 2u);
  EXPECT_EQ(Elements(split, "w:tbl/w:tr[1]/w:tc[1]/w:p").size(), 2u) << split;
  EXPECT_EQ(Elements(split, "w:tbl/w:tr[1]/w:tc").size(), 2u) << split;
  EXPECT_EQ(Elements(split, "w:tbl/w:tblPr/w:tblStyle").size(), 1u);
  // Deleting a row's paragraphs, as the run deletes empty segments, empties its cells: Word keeps
  // the marks that end cells and rows.
  const std::string emptied = Saved(parts, [](docmodel::DocumentStore& store) {
    EXPECT_TRUE(store.Delete({}, 0, 5));
    EXPECT_FALSE(store.Delete({}, 0, 1));
    EXPECT_EQ(store.Main().Text(), u"\r\a\r\a\r\a甲\r\a乙\r\a\r\a后\r");
  });
  EXPECT_EQ(Elements(emptied, "w:tbl/w:tr[1]/w:tc").size(), 2u) << emptied;
  // A paragraph the run inserts behind a row's last cell joins that cell.
  const std::string behind = Saved(parts, [](docmodel::DocumentStore& store) { store.Replace({}, 4, 4, u"\r"); });
  EXPECT_EQ(Elements(behind, "w:tbl/w:tr[1]/w:tc").size(), 2u) << behind;
  EXPECT_EQ(Elements(behind, "w:tbl/w:tr[1]/w:tc[2]/w:p").size(), 2u) << behind;
}

// docmodel's section is the first; the run changes it where it ends, and the others stay.
TEST(KeptMarkup, SectionsAfterTheFirstKeepTheirs) {
  const std::string first = "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1800\" w:bottom=\"1440\" w:left=\"1800\" "
                            "w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/></w:sectPr>";
  const std::string last = "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rId2\"/><w:type w:val=\"nextPage\"/>"
                           "<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/></w:sectPr>";
  const Parts parts = docxtest::Package("<w:p><w:pPr>" + first + "</w:pPr>" + Text("判决书") + "</w:p>" + Normal("附表") + last, "",
                                        {{"word/footer1.xml", "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
                                                                  Normal("第二节页脚") + "</w:ftr>"}});
  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", parts));
  EXPECT_FLOAT_EQ(file.content.pageSetup.topMargin, 72);
  EXPECT_TRUE(file.content.footers[0].paragraphs.empty());  // the footer is the second section's
  docmodel::DocumentContent changed = file.content;
  changed.pageSetup.topMargin = 100;
  changed.paragraphs.insert(changed.paragraphs.begin(), docmodel::ContentParagraph{.text = u"新增"});
  docmodel::docx::WriteWordFile(folder / "out.docx", changed, &file);
  const auto saved = docmodel::docx::ReadPackage(folder / "out.docx");
  EXPECT_EQ(Elements(saved.at("word/document.xml"), "w:body/w:sectPr"), Elements(parts.at("word/document.xml"), "w:body/w:sectPr"));
  EXPECT_EQ(Elements(saved.at("word/document.xml"), "w:body/w:p[2]/w:pPr/w:sectPr/w:pgMar[@w:top='2000']").size(), 1u) << saved.at("word/document.xml");
  EXPECT_EQ(saved.at("word/footer1.xml"), parts.at("word/footer1.xml"));
  EXPECT_FLOAT_EQ(docmodel::docx::ReadWordFile(folder / "out.docx").content.pageSetup.topMargin, 100);
}

// The main part's root keeps its namespace declarations (kept markup may need them) and what
// stands beside the body, such as a page background.
TEST(KeptMarkup, TheMainPartKeepsItsRootAndWhatStandsBesideTheBody) {
  constexpr char kCompatibility[] = "http://schemas.openxmlformats.org/markup-compatibility/2006";
  Parts parts = docxtest::Package(Normal("本院认为"));
  std::string& main = parts.at("word/document.xml");
  main.replace(main.find("<w:document ") + 12, 0, std::string("xmlns:mc=\"") + kCompatibility + "\" mc:Ignorable=\"w14\" ");
  main.replace(main.find("<w:body>"), 0, "<w:background w:color=\"FFFF00\"/>");
  const std::string saved = Saved(parts);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(saved.c_str()));
  const pugi::xml_node root = document.child("w:document");
  EXPECT_STREQ(root.attribute("mc:Ignorable").value(), "w14");
  EXPECT_STREQ(root.attribute("xmlns:mc").value(), kCompatibility);
  EXPECT_STREQ(root.first_child().name(), "w:background");
  EXPECT_STREQ(root.first_child().attribute("w:color").value(), "FFFF00");
}

TEST(KeptMarkup, AcceptingRevisionsKeepsInsertionsAndDropsDeletions) {
  const Parts parts = docxtest::Package("<w:p>" + Text("原告") + "<w:ins w:id=\"1\" w:author=\"审判员\">" + Text("张某") + "</w:ins>"
                                        "<w:del w:id=\"2\" w:author=\"审判员\"><w:r><w:delText>李某</w:delText></w:r></w:del>" + Text("诉称") + "</w:p>");
  EXPECT_EQ(StoryText(parts), u"原告张某李某诉称\r");  // deleted text shows while revisions are tracked
  const std::string kept = Saved(parts);
  EXPECT_EQ(Elements(kept, "w:del/w:r/w:delText").size(), 1u) << kept;
  EXPECT_EQ(Elements(kept, "w:ins/w:r/w:t").size(), 1u) << kept;

  ScratchFolder folder;
  const auto file = docmodel::docx::ReadWordFile(docxtest::Save(folder, "in.docx", parts));
  docmodel::WordProcessor word(docmodel::HostProfile::Word);
  const auto document = docmodel::OpenContent(word, file.content);
  EXPECT_EQ(word.View(document).RevisionCount(), 2);
  document.Call(automation::disp::document::AcceptAllRevisions);
  EXPECT_EQ(word.View(document).Text(), u"原告张某诉称\r");
  EXPECT_EQ(word.View(document).RevisionCount(), 0);
  docmodel::docx::WriteWordFile(folder / "out.docx", docmodel::ContentOf(word, document), &file);
  const std::string accepted = docmodel::docx::ReadPackage(folder / "out.docx").at("word/document.xml");
  EXPECT_TRUE(Elements(accepted, "w:ins").empty() && Elements(accepted, "w:del").empty()) << accepted;
}

}  // namespace
