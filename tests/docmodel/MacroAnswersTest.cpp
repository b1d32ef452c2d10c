// What a macro writer reads of a document, checked against Word's documented answers: the
// document's names and saved state, its text units, Range.Information, and which headers and
// footers exist.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/store/DocumentContent.h"
#include "tests/support/DocFixture.h"
#include "unicode/Utf.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;
namespace disp = automation::disp;
namespace d = disp::document;

std::u16string Text(const AutomationObject& object, automation::DispId id) { return object.Get<std::u16string>(id); }
bool Saved(const AutomationObject& document) { return document.Get<bool>(d::Saved); }
int DocumentCount(const Doc& doc) {
  return doc.word.Application().Get<AutomationObject>(disp::application::Documents).Get<int>(disp::documents::Count);
}

TEST(MacroAnswers, ADocumentIsNamedByItsFileOrAsChineseWordNamesANewOne) {
  Doc doc("甲");
  EXPECT_EQ(Text(doc.document, d::Name), u"文档1");
  EXPECT_EQ(Text(doc.document, d::FullName), u"文档1");
  EXPECT_EQ(Text(doc.document, d::Path), u"");

  doc.word.MapPath(u"C:\\案件\\判决书.docx", {u"乙"});
  const auto documents = doc.word.Application().Get<AutomationObject>(disp::application::Documents);
  const auto opened = documents.Call<AutomationObject>(disp::documents::Open, {Variant::Text(u"C:\\案件\\判决书.docx")});
  EXPECT_EQ(Text(opened, d::Name), u"判决书.docx");
  EXPECT_EQ(Text(opened, d::FullName), u"C:\\案件\\判决书.docx");
  EXPECT_EQ(Text(opened, d::Path), u"C:\\案件");
}

TEST(MacroAnswers, SavedFollowsEditsSavingAndTheScript) {
  Doc doc("甲");
  EXPECT_TRUE(Saved(doc.document));
  doc.Range(0, 0).Call(disp::range::InsertBefore, {Variant::Text(u"乙")});
  EXPECT_FALSE(Saved(doc.document));
  doc.document.Put(d::Saved, Variant::Bool(true));
  EXPECT_TRUE(Saved(doc.document));
  doc.document.Put(d::Saved, Variant::Bool(false));
  EXPECT_FALSE(Saved(doc.document));

  const auto path = std::filesystem::temp_directory_path() / ("macro-answers-" + std::to_string(::getpid()) + ".txt");
  doc.document.Call(d::SaveAs, {Variant::Text(unicode::FromUtf8(path.string()))});
  EXPECT_TRUE(Saved(doc.document));
  EXPECT_EQ(Text(doc.document, d::Name), unicode::FromUtf8(path.filename().string()));
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);
}

TEST(MacroAnswers, CloseTakesTheDocumentOutOfDocuments) {
  Doc doc("甲");
  doc.Range(0, 0).Call(disp::range::InsertBefore, {Variant::Text(u"乙")});
  // A document never saved has no file to save its changes into.
  EXPECT_THROW(doc.document.Call(d::Close, {Variant::I4(d::SaveChanges)}), AutomationError);
  EXPECT_EQ(DocumentCount(doc), 1);
  doc.document.Call(d::Close, {Variant::I4(d::DoNotSaveChanges)});
  EXPECT_EQ(DocumentCount(doc), 0);
}

TEST(MacroAnswers, TextUnitsCountAsWordCutsThem) {
  const struct {
    const char* notation;
    int characters, words, sentences;
  } cases[] = {
      {"", 1, 1, 1},                                      // the last mark alone
      {"本院认为。", 6, 6, 1},                             // each ideograph a word, the full stop one too
      {"原告 Zhang San 诉称：被告欠款。|判决如下", 27, 18, 2},  // a Latin word takes its space
      {"第一句。第二句！第三句", 12, 12, 3},
  };
  for (const auto& c : cases) {
    Doc doc(c.notation);
    const auto count = [&](automation::DispId units) {
      return doc.document.Get<AutomationObject>(units).Get<int>(disp::textUnits::Count);
    };
    EXPECT_EQ(count(d::Characters), c.characters) << c.notation;
    EXPECT_EQ(count(d::Words), c.words) << c.notation;
    EXPECT_EQ(count(d::Sentences), c.sentences) << c.notation;
  }
  Doc doc("原告 Zhang 诉称。|二");
  const auto words = doc.document.Get<AutomationObject>(d::Words);
  EXPECT_EQ(Text(words.Call<AutomationObject>(disp::textUnits::Item, {Variant::I4(3)}), disp::range::Text), u"Zhang ");
  EXPECT_EQ(Text(doc.document.Get<AutomationObject>(d::Sentences).Get<AutomationObject>(disp::textUnits::Last), disp::range::Text),
            u"二\r");
  EXPECT_THROW(words.Call<AutomationObject>(disp::textUnits::Item, {Variant::I4(99)}), AutomationError);
}

TEST(MacroAnswers, InformationTellsPagesAndLinesOfTheLayout) {
  std::string notation;
  for (int i = 1; i <= 80; ++i) notation += (i > 1 ? "|" : "") + std::string("第") + std::to_string(i) + "段";
  Doc doc(notation);
  const auto pages = doc.View().Pages();
  ASSERT_GE(pages.size(), 2u);
  const int secondPage = pages[1].start;
  const auto information = [&](int start, int end, int what) {
    return doc.Range(start, end).Invoke(disp::range::Information, automation::InvokeKind::Get, {Variant::I4(what)});
  };
  namespace r = disp::range;
  EXPECT_EQ(information(0, 0, r::ActiveEndPageNumber).ToInt32(), 1);
  EXPECT_EQ(information(0, secondPage, r::ActiveEndPageNumber).ToInt32(), 1) << "the active end is the last character";
  EXPECT_EQ(information(0, secondPage + 1, r::ActiveEndPageNumber).ToInt32(), 2);
  EXPECT_EQ(information(secondPage, secondPage, r::ActiveEndAdjustedPageNumber).ToInt32(), 2);
  EXPECT_EQ(information(0, 0, r::NumberOfPagesInDocument).ToInt32(), static_cast<int>(pages.size()));
  EXPECT_EQ(information(secondPage, secondPage, r::FirstCharacterLineNumber).ToInt32(), 1);
  EXPECT_EQ(information(pages[0].lines[2].start, pages[0].lines[2].start, r::FirstCharacterLineNumber).ToInt32(), 3);
  EXPECT_FALSE(information(0, 0, r::WithInTable).ToBool());
  EXPECT_THROW(information(0, 0, 99), AutomationError);
}

TEST(MacroAnswers, OnlyTheHeadersAndFootersTheSectionUsesExist) {
  Doc doc("甲");
  const auto section = doc.document.Get<AutomationObject>(d::Sections).Call<AutomationObject>(disp::sections::Item, {Variant::I4(1)});
  const auto exists = [&](int index) {
    return section.Get<AutomationObject>(disp::section::Headers)
        .Call<AutomationObject>(disp::headersFooters::Item, {Variant::I4(index)})
        .Get<bool>(disp::headerFooter::Exists);
  };
  EXPECT_TRUE(exists(disp::headersFooters::Primary));
  EXPECT_FALSE(exists(disp::headersFooters::FirstPage));
  EXPECT_FALSE(exists(disp::headersFooters::EvenPages));
  const auto setup = doc.document.Get<AutomationObject>(disp::document::PageSetup);
  setup.Put(disp::pageSetup::DifferentFirstPageHeaderFooter, Variant::I4(-1));
  EXPECT_TRUE(exists(disp::headersFooters::FirstPage));
}


TEST(MacroAnswers, BuiltInStylesAnswerToTheirNumbersAndEnglishNames) {
  Doc doc("甲");
  const auto styles = doc.document.Get<AutomationObject>(d::Styles);
  const auto nameOf = [&](Variant which) {
    return Text(styles.Call<AutomationObject>(disp::styles::Item, {which}), disp::style::NameLocal);
  };
  EXPECT_EQ(nameOf(Variant::I4(-1)), u"正文");
  EXPECT_EQ(nameOf(Variant::Text(u"Normal")), u"正文");
  EXPECT_EQ(nameOf(Variant::Text(u"header")), u"页眉");
  EXPECT_EQ(nameOf(Variant::Text(u"Footer")), u"页脚");
  EXPECT_THROW(nameOf(Variant::I4(-2)), AutomationError) << "a built-in style the document lacks is not made";

  styles.Call(disp::styles::Add, {Variant::Text(u"标题 1")});
  EXPECT_EQ(nameOf(Variant::I4(-2)), u"标题 1");
  EXPECT_EQ(nameOf(Variant::Text(u"Heading 1")), u"标题 1");
  EXPECT_THROW(nameOf(Variant::Text(u"Heading 11")), AutomationError);
}


// Three sections: A4 portrait, then a landscape section, then the last one of its own size.
TEST(MacroAnswers, EachSectionHasItsRangeAndPageSetup) {
  docmodel::DocumentContent content;
  content.paragraphs.resize(4);
  content.paragraphs[0].text = u"正文";
  content.paragraphs[0].sectionEnd = std::make_shared<const docmodel::SectionBreak>();
  docmodel::SectionBreak landscape;
  std::swap(landscape.page.pageWidth, landscape.page.pageHeight);
  content.paragraphs[1].text = u"附表";
  content.paragraphs[1].sectionEnd = std::make_shared<const docmodel::SectionBreak>(landscape);
  content.paragraphs[2].text = u"附件";
  docmodel::SectionBreak last;
  last.page.pageWidth = 500;
  content.lastSection = std::make_shared<const docmodel::SectionBreak>(last);
  docmodel::WordProcessor word;
  const auto document = docmodel::OpenContent(word, content);
  const auto sections = document.Get<AutomationObject>(d::Sections);
  ASSERT_EQ(sections.Get<int>(disp::sections::Count), 3);
  const auto section = [&](int number) { return sections.Call<AutomationObject>(disp::sections::Item, {Variant::I4(number)}); };
  const auto setup = [&](int number) { return section(number).Get<AutomationObject>(disp::section::PageSetup); };

  EXPECT_EQ(Text(section(1).Get<AutomationObject>(disp::section::Range), disp::range::Text), u"正文\f");
  EXPECT_EQ(Text(section(2).Get<AutomationObject>(disp::section::Range), disp::range::Text), u"附表\f");
  EXPECT_EQ(Text(section(3).Get<AutomationObject>(disp::section::Range), disp::range::Text), u"附件\r\r");
  EXPECT_EQ(setup(1).Get<int>(disp::pageSetup::Orientation), 0);
  EXPECT_EQ(setup(2).Get<int>(disp::pageSetup::Orientation), 1);
  EXPECT_FLOAT_EQ(setup(3).Get<float>(disp::pageSetup::PageWidth), 500);
  EXPECT_THROW(sections.Call<AutomationObject>(disp::sections::Item, {Variant::I4(4)}), AutomationError);

  // The first section's setup is the one a run sets; the others are kept as the file has them.
  setup(1).Put(disp::pageSetup::Orientation, Variant::I4(1));
  EXPECT_EQ(setup(1).Get<int>(disp::pageSetup::Orientation), 1);
  EXPECT_GT(word.View(document).PageSetup().pageWidth, word.View(document).PageSetup().pageHeight);
  EXPECT_THROW(setup(2).Put(disp::pageSetup::TopMargin, Variant::Float(30)), AutomationError);
  EXPECT_THROW(section(2).Get<AutomationObject>(disp::section::Headers), AutomationError);
}

}  // namespace

namespace {

// A script's `document.Sections(1)` and `document.Styles(-1)`: a property of no arguments read
// with arguments hands them to the default member of the object it answers.
TEST(MacroAnswers, ArgumentsOfACollectionPropertyGoToItsItem) {
  Doc doc("甲");
  const auto section = doc.document.Invoke(d::Sections, automation::InvokeKind::Get, {Variant::I4(1)});
  EXPECT_EQ(section.ToObject().Get()->TypeName(), u"Section");
  const AutomationObject normal(doc.document.Invoke(d::Styles, automation::InvokeKind::Method, {Variant::I4(-1)}).ToObject());
  EXPECT_EQ(Text(normal, disp::style::NameLocal), u"正文");
  EXPECT_THROW(doc.document.Invoke(d::Name, automation::InvokeKind::Get, {Variant::I4(1)}), AutomationError)
      << "a property that answers text takes no arguments";
}

}  // namespace

namespace {

// 前 | a table of two rows of two cells, the second row's first cell holding two paragraphs | 后
TEST(MacroAnswers, TablesRowsAndCellsAreTheTablesOfTheText) {
  docmodel::DocumentContent content;
  const auto add = [&](const char16_t* text, int depth, docmodel::MarkKind mark) {
    content.paragraphs.emplace_back();
    content.paragraphs.back().text = text;
    content.paragraphs.back().tableDepth = depth;
    content.paragraphs.back().mark = mark;
  };
  using docmodel::MarkKind;
  add(u"前", 0, MarkKind::Paragraph);
  add(u"甲", 1, MarkKind::CellEnd);
  add(u"乙", 1, MarkKind::CellEnd);
  add(u"", 1, MarkKind::RowEnd);
  add(u"丙一", 1, MarkKind::Paragraph);
  add(u"丙二", 1, MarkKind::CellEnd);
  add(u"丁", 1, MarkKind::CellEnd);
  add(u"", 1, MarkKind::RowEnd);
  add(u"后", 0, MarkKind::Paragraph);
  docmodel::WordProcessor word;
  const auto document = docmodel::OpenContent(word, content);
  namespace t = disp::tables;
  const auto tables = document.Get<AutomationObject>(d::Tables);
  ASSERT_EQ(tables.Get<int>(t::Count), 1);
  const auto table = tables.Call<AutomationObject>(t::Item, {Variant::I4(1)});
  const auto rows = table.Get<AutomationObject>(t::Rows);
  ASSERT_EQ(rows.Get<int>(t::Count), 2);
  const auto second = rows.Call<AutomationObject>(t::Item, {Variant::I4(2)});
  EXPECT_EQ(second.Get<AutomationObject>(t::Cells).Get<int>(t::Count), 2);
  const auto cellText = [&](const AutomationObject& cell) { return Text(cell.Get<AutomationObject>(t::Range), disp::range::Text); };
  EXPECT_EQ(cellText(table.Call<AutomationObject>(t::Cell, {Variant::I4(2), Variant::I4(1)})), u"丙一\r丙二\r\a");
  EXPECT_EQ(cellText(second.Get<AutomationObject>(t::Cells).Get<AutomationObject>(t::Last)), u"丁\r\a");
  EXPECT_EQ(table.Get<AutomationObject>(t::Range).Get<int>(disp::range::Start), 2);
  EXPECT_EQ(Text(document.Get<AutomationObject>(d::Content), disp::range::Text).substr(0, 2), u"前\r");
  EXPECT_THROW(table.Call<AutomationObject>(t::Cell, {Variant::I4(3), Variant::I4(1)}), AutomationError);
  EXPECT_TRUE(table.Call<AutomationObject>(t::Cell, {Variant::I4(1), Variant::I4(2)})
                  .Get<AutomationObject>(t::Range)
                  .Invoke(disp::range::Information, automation::InvokeKind::Get, {Variant::I4(disp::range::WithInTable)})
                  .ToBool());
}

}  // namespace
