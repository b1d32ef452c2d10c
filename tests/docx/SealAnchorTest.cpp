// A floating seal anchored in the date line stays with the date line through a run, wherever in
// the line its anchor stands: Word anchors a shape to the paragraph that holds it, so the blank
// lines the run puts before the date go before the anchor.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "WordFiles.h"
#include "docmodel/docx/Package.h"
#include "docmodel/objects/Objects.h"
#include "docmodel/store/DocumentStore.h"

namespace {

using tools::testing::ScratchFolder;

constexpr char kSeal[] =
    "<w:r><w:drawing><wp:anchor behindDoc=\"0\" allowOverlap=\"1\" simplePos=\"0\" relativeHeight=\"1\" locked=\"0\" layoutInCell=\"1\">"
    "<wp:simplePos x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>2000000</wp:posOffset></wp:positionH>"
    "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>-600000</wp:posOffset></wp:positionV><wp:extent cx=\"1440000\" cy=\"1440000\"/>"
    "<wp:wrapNone/><wp:docPr id=\"1\" name=\"院章\"/><a:graphic/></wp:anchor></w:drawing></w:r>";

std::string Text(const char* text) { return std::string("<w:r><w:t>") + text + "</w:t></w:r>"; }
std::string Para(const std::string& runs) { return "<w:p>" + runs + "</w:p>"; }

struct Case {
  const char* where;
  std::string dateLine;
};
const Case kCases[] = {
    {"at the start of the date line", Para(kSeal + Text("二〇二四年一月八日"))},
    {"in the middle", Para(Text("二〇二四年") + kSeal + Text("一月八日"))},
    {"at the end", Para(Text("二〇二四年一月八日") + kSeal)},
};

std::string Judgment(const Case& c) {
  return Para(Text("北京市朝阳区人民法院")) + Para(Text("民事判决书")) + Para(Text("（2024）京0105民初1号")) + Para(Text("原告张某，男，住北京市。")) +
         Para(Text("本院认为，原告的诉讼请求于法有据。判决如下：")) + Para(Text("被告于本判决生效之日起十日内偿还原告借款。")) +
         Para(Text("审判员　李某")) + c.dateLine + Para(Text("书记员　王某"));
}

// The text of the paragraph that holds the seal's anchor, and of the one before it.
std::pair<std::string, std::string> AroundTheSeal(const std::string& main) {
  pugi::xml_document document;
  document.load_string(main.c_str());
  const pugi::xml_node p = document.select_node("//wp:anchor/ancestor::w:p").node();
  const auto text = [](pugi::xml_node paragraph) {
    std::string t;
    for (const auto& x : paragraph.select_nodes(".//w:t")) t += x.node().text().get();
    return t;
  };
  return {text(p), text(p.previous_sibling("w:p"))};
}

TEST(SealAnchor, StaysInTheDateLineWhereverItStands) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.where);
    ScratchFolder folder;
    docxtest::Save(folder, "in.docx", docxtest::Package(Judgment(c)));
    const auto run = folder.Run({"in.docx", "-o", "out.docx"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [line, before] = AroundTheSeal(docmodel::docx::ReadPackage(folder / "out.docx").at("word/document.xml"));
    EXPECT_EQ(line, "二〇二四年一月八日");
    EXPECT_EQ(before, "");  // a blank line the run put before the date
  }
}

// The rule itself: paragraph marks inserted at the start of the anchor's paragraph go before the
// anchor; inserted anywhere else, or replacing text, they leave it where Word's other pieces go.
TEST(SealAnchor, TextInsertedAtItsParagraphsStartGoesBeforeIt) {
  const struct {
    const char* what;
    int anchorAt;  // offset in the date line
    int insertAt;  // offset in the date line
    int paragraph;  // of the anchor afterwards (0: the date line's first part)
  } cases[] = {
      {"anchor at the start, marks inserted there", 0, 0, 2},
      {"anchor in the middle, marks inserted at the start", 5, 0, 2},
      {"anchor at the end, marks inserted at the start", 9, 0, 2},
      {"anchor in the middle, marks inserted there: it stays with the first part", 5, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    docmodel::WordProcessor word;
    docmodel::DocumentContent content;
    content.paragraphs = {{.text = u"审判员　李某"}, {.text = u"二〇二四年一月八日"}};
    const int line = 7;  // the date line's first offset
    content.kept = {{.offset = line + c.anchorAt, .kind = docmodel::KeptKind::Point, .xml = "<w:r/>", .anchored = true}};
    const auto document = docmodel::OpenContent(word, content);
    docmodel::DocumentStore& store = *docmodel::StoreOfDocument(document.Get());
    store.Replace({}, line + c.insertAt, line + c.insertAt, u"\r\r");
    const int anchor = store.Kept().front().offset;
    EXPECT_EQ(store.Main().ParagraphIndexAt(anchor) - 1, c.paragraph) << anchor;
  }
}

}  // namespace
