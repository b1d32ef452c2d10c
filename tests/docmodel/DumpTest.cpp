// The dump and the text loader.

#include <gtest/gtest.h>

#include "automation/WordDispIds.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;
namespace disp = automation::disp;

TEST(Dump, ShowsParagraphsDirectFormatPageSetupHeadersBookmarksAndStyles) {
  Doc doc("标题|正文");
  const auto title = doc.ParagraphRange(1);
  title.Get<AutomationObject>(disp::range::ParagraphFormat).Put(disp::paragraphFormat::Alignment, Variant::I4(1));
  title.Get<AutomationObject>(disp::range::Font).Put(disp::font::Size, Variant::Float(22));
  doc.document.Get<AutomationObject>(disp::document::Bookmarks)
      .Call(disp::bookmarks::Add, {Variant::Text(u"quorin0_WritName_1_"), title.AsArgument()});
  const auto footers = doc.document.Get<AutomationObject>(disp::document::Sections)
                           .Call<AutomationObject>(disp::sections::Item, {Variant::I4(1)})
                           .Get<AutomationObject>(disp::section::Footers);
  footers.Call<AutomationObject>(disp::headersFooters::Item, {Variant::I4(1)})
      .Get<AutomationObject>(disp::headerFooter::PageNumbers)
      .Call(disp::pageNumbers::Add, {Variant::I4(1), Variant::I4(1)});
  doc.document.Get<AutomationObject>(disp::document::Styles)
      .Call(disp::styles::Add, {Variant::Text(u"quorinJudge0"), Variant::I4(1)});

  const std::string dump = doc.word.Dump(doc.document);
  for (const char* line : {"1 page 1 [正文] \"标题\"\n   format: Alignment=1\n   sizes: 22x3\n",
                           "2 page 1 [正文] \"正文\"\n   sizes: 10.5x3\n", "PageHeight=841.9", "footer 1:\n  page number: alignment=1",
                           "bookmarks:\n  quorin0_WritName_1_ 0..3\n", "quorinJudge0: font 宋体/Times New Roman 10.5\n",
                           "页眉 (built-in): font 宋体/Times New Roman 9; format Alignment=1 borders=0,0,1,0\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\nin\n" << dump;
  EXPECT_EQ(dump, doc.word.Dump(doc.document)) << "deterministic";
}

// A long document's dump is handed over in pieces: together they are the whole dump, in order.
TEST(Dump, PiecesMakeTheWholeDump) {
  docmodel::WordProcessor word(docmodel::HostProfile::Word);
  const auto document = word.OpenDocument(std::vector<std::u16string>(6000, std::u16string(100, u'字')));
  std::string joined;
  int pieces = 0;
  word.Dump(document, [&](std::string_view piece) {
    joined += piece;
    ++pieces;
  });
  EXPECT_GT(pieces, 1);
  EXPECT_EQ(joined, word.Dump(document));
}

TEST(Dump, TextBecomesOneParagraphALine) {
  const struct {
    const char* text;
    std::vector<std::u16string> paragraphs;
  } cases[] = {
      {"", {}},
      {"甲\n乙", {u"甲", u"乙"}},
      {"甲\r\n乙\r\n", {u"甲", u"乙"}},
      {"甲\r\r乙", {u"甲", u"", u"乙"}},
      {"\n", {u""}},
  };
  for (const auto& c : cases) EXPECT_EQ(docmodel::ParagraphsFromText(c.text), c.paragraphs) << c.text;
}

}  // namespace
