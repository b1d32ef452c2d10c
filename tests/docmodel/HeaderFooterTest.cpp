// Headers, footers and page numbers of the section, and the selection in those stories.

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;
namespace disp = automation::disp;

AutomationObject Collection(const Doc& doc, automation::DispId which) {
  const auto section =
      doc.document.Get<AutomationObject>(disp::document::Sections).Call<AutomationObject>(disp::sections::Item, {Variant::I4(1)});
  return section.Get<AutomationObject>(which);
}
AutomationObject Headers(const Doc& doc) { return Collection(doc, disp::section::Headers); }
AutomationObject Footers(const Doc& doc) { return Collection(doc, disp::section::Footers); }
AutomationObject Item(const AutomationObject& collection, int index) {
  return collection.Call<AutomationObject>(disp::headersFooters::Item, {Variant::I4(index)});
}

TEST(HeaderFooter, ThreePerCollectionEachAStoryOfItsOwn) {
  Doc doc("正文");
  const auto headers = Headers(doc);
  EXPECT_EQ(headers.Get<int>(disp::headersFooters::Count), 3);
  EXPECT_THROW(Item(headers, 4), AutomationError);
  EXPECT_EQ(Item(headers, 3).Get<AutomationObject>(disp::headerFooter::Range).Get<std::u16string>(disp::range::Text), u"\r")
      << "an empty header reads its mark, as in Word";
  const auto range = Item(headers, 1).Get<AutomationObject>(disp::headerFooter::Range);
  range.Put(disp::range::Text, Variant::Text(u"页眉文字"));
  EXPECT_EQ(doc.View().Header(1).text, u"页眉文字");
  EXPECT_EQ(doc.View().Header(1).style, u"页眉");
  EXPECT_EQ(doc.View().Header(2).text, u"");
  EXPECT_EQ(doc.View().Footer(1).text, u"");
  EXPECT_EQ(doc.View().Text(), u"正文\r") << "the main text is another story";
  EXPECT_TRUE(
      headers.Get<AutomationObject>(disp::headersFooters::Application).Get<AutomationObject>(disp::application::Selection).Get())
      << "the collection's application";
}

TEST(HeaderFooter, PageNumberIsAPageFieldBesideTheText) {
  Doc doc("正文");
  const auto footer = Item(Footers(doc), 1);
  footer.Get<AutomationObject>(disp::headerFooter::Range).Put(disp::range::Text, Variant::Text(u"第页"));
  const auto numbers = footer.Get<AutomationObject>(disp::headerFooter::PageNumbers);
  numbers.Call(disp::pageNumbers::Add, {Variant::ByRef(Variant::Int(2)), Variant::ByRef(Variant::Int(1))});
  numbers.Put(disp::pageNumbers::RestartNumberingAtSection, Variant::Bool(true));
  numbers.Put(disp::pageNumbers::StartingNumber, Variant::I4(5));
  numbers.Put(disp::pageNumbers::NumberStyle, Variant::I4(3));
  const auto snapshot = doc.View().Footer(1);
  EXPECT_EQ(snapshot.text, u"{PAGE}\r第页") << "other footer text stays";
  EXPECT_TRUE(snapshot.pageNumbers.present);
  EXPECT_EQ(snapshot.pageNumbers.alignment, 2);
  EXPECT_TRUE(snapshot.pageNumbers.firstPage);
  EXPECT_TRUE(snapshot.pageNumbers.restartNumberingAtSection);
  EXPECT_EQ(snapshot.pageNumbers.startingNumber, 5);
  EXPECT_EQ(snapshot.pageNumbers.numberStyle, 3);
  EXPECT_EQ(doc.View().Pages().at(0).footerText, u"5\r第页");
}

TEST(HeaderFooter, NoNumberOnTheFirstPageMakesTheFirstPageDifferent) {
  Doc doc("正文");
  Item(Footers(doc), 1)
      .Get<AutomationObject>(disp::headerFooter::PageNumbers)
      .Call(disp::pageNumbers::Add, {Variant::I4(1), Variant::I4(0)});
  EXPECT_EQ(doc.View().PageSetup().differentFirstPageHeaderFooter, -1);
  EXPECT_EQ(doc.View().Pages().at(0).footerText, u"") << "page 1 shows the empty first-page footer";
}

TEST(HeaderFooter, NumberOnThePrimaryNumbersTheEvenPagesOnlyWithOddAndEvenPages) {
  for (const bool oddAndEven : {true, false}) {
    SCOPED_TRACE(oddAndEven ? "odd and even pages" : "one footer for all pages");
    Doc doc("甲|乙|丙");
    for (int paragraph : {2, 3})
      doc.ParagraphRange(paragraph)
          .Get<AutomationObject>(disp::range::ParagraphFormat)
          .Put(disp::paragraphFormat::PageBreakBefore, Variant::I4(-1));
    doc.document.Get<AutomationObject>(disp::document::PageSetup)
        .Put(disp::pageSetup::OddAndEvenPagesHeaderFooter, Variant::I4(oddAndEven ? -1 : 0));
    const auto numbers = Item(Footers(doc), 1).Get<AutomationObject>(disp::headerFooter::PageNumbers);
    numbers.Call(disp::pageNumbers::Add, {Variant::I4(4), Variant::I4(1)});
    numbers.Put(disp::pageNumbers::StartingNumber,
                Variant::I4(5));  // the section's numbering: the even pages count on from it too

    const auto even = doc.View().Footer(3).pageNumbers;
    EXPECT_EQ(even.present, oddAndEven);
    EXPECT_EQ(even.alignment, oddAndEven ? 4 : 1);
    EXPECT_EQ(even.startingNumber, 5);
    const auto pages = doc.View().Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].footerText, u"5");
    EXPECT_EQ(pages[1].footerText, u"6") << "numbered by the even-pages footer or the primary one";
    EXPECT_EQ(pages[1].headerFooter, oddAndEven ? 3 : 1);
    EXPECT_EQ(pages[2].footerText, u"7");
  }
}

TEST(HeaderFooter, WipingTheStoryRemovesThePageNumberAndStyleResetsTheRule) {
  Doc doc("正文");
  const auto header = Item(Headers(doc), 1);
  header.Get<AutomationObject>(disp::headerFooter::PageNumbers).Call(disp::pageNumbers::Add, {Variant::I4(1), Variant::I4(1)});
  header.Get<AutomationObject>(disp::headerFooter::Range).Put(disp::range::Text, Variant::Text(u"旧"));
  ASSERT_EQ(doc.View().Header(1).format.borders[2], 1) << "the header style draws a rule under it";

  const auto range = header.Get<AutomationObject>(disp::headerFooter::Range);
  range.Put(disp::range::Text, Variant::Text(u""));
  range.Call(disp::range::WholeStory);
  range.Call(disp::range::Delete, {Variant::ByRef(Variant::Int(1)), Variant::ByRef(Variant::Int(1))});
  const auto borders =
      range.Get<AutomationObject>(disp::range::ParagraphFormat).Get<AutomationObject>(disp::paragraphFormat::Borders);
  for (int b = -1; b >= -4; --b)
    borders.Call<AutomationObject>(disp::borders::Item, {Variant::I4(b)}).Put(disp::border::LineStyle, Variant::I4(0));
  header.Get<AutomationObject>(disp::headerFooter::Range).Put(disp::range::Style, Variant::ByRef(Variant::Text(u"正文")));

  const auto snapshot = doc.View().Header(1);
  EXPECT_EQ(snapshot.text, u"");
  EXPECT_FALSE(snapshot.pageNumbers.present);
  EXPECT_EQ(snapshot.style, u"正文");
  EXPECT_EQ(snapshot.format.borders, (docmodel::BorderValues{0, 0, 0, 0}));
}

TEST(HeaderFooter, HeaderFontAndIndentsAreDirectFormatting) {
  Doc doc("正文");
  const auto range = Item(Footers(doc), 1).Get<AutomationObject>(disp::headerFooter::Range);
  const auto font = range.Get<AutomationObject>(disp::range::Font);
  font.Put(disp::font::Size, Variant::Float(14));
  font.Put(disp::font::Bold, Variant::I4(-1));
  font.Put(disp::font::Name, Variant::Text(u"仿宋_GB2312"));
  range.Get<AutomationObject>(disp::range::ParagraphFormat)
      .Put(disp::paragraphFormat::CharacterUnitLeftIndent, Variant::Float(1.5f));
  const auto snapshot = doc.View().Footer(1);
  EXPECT_EQ(snapshot.font.size, 14);
  EXPECT_EQ(snapshot.font.bold, -1);
  EXPECT_EQ(snapshot.font.name, u"仿宋_GB2312");
  EXPECT_EQ(snapshot.format.characterUnitLeftIndent, 1.5f);
  EXPECT_EQ(doc.View().Style(u"页脚")->font.size, 9) << "the style keeps its values";
}

TEST(HeaderFooter, SelectionInAHeaderIsNotInTheMainText) {
  Doc doc("正文");
  const auto app = doc.document.Get<AutomationObject>(disp::document::PrimaryApplication);
  const auto content = doc.document.Get<AutomationObject>(disp::document::Content);
  EXPECT_TRUE(
      app.Get<AutomationObject>(disp::application::Selection).Call<bool>(disp::selection::InRange, {content.AsArgument()}));
  const auto header = Item(Headers(doc), 1).Get<AutomationObject>(disp::headerFooter::Range);
  header.Put(disp::range::Text, Variant::Text(u"眉"));
  header.Get<AutomationObject>(disp::range::Font).Put(disp::font::Bold, Variant::I4(1));
  header.Call(disp::range::Select);
  const auto selection = app.Get<AutomationObject>(disp::application::Selection);
  EXPECT_EQ(doc.View().Selection().story, u"header");
  EXPECT_FALSE(selection.Call<bool>(disp::selection::InRange, {content.AsArgument()}));
  EXPECT_TRUE(selection.Call<bool>(disp::selection::InRange, {header.AsArgument()}));
  selection.Call(disp::selection::ClearFormatting);
  EXPECT_EQ(doc.View().Header(1).style, u"正文");
  EXPECT_EQ(doc.View().Header(1).font.bold, 0);
}

TEST(HeaderFooter, PageSetupMembersRoundTrip) {
  Doc doc("正文");
  const auto setup = doc.document.Get<AutomationObject>(disp::document::PageSetup);
  const struct {
    automation::DispId id;
    Variant value;
  } writes[] = {{disp::pageSetup::TopMargin, Variant::Float(70.9f)},
                {disp::pageSetup::GutterPos, Variant::I4(2)},
                {disp::pageSetup::CharsLine, Variant::Float(28)},
                {disp::pageSetup::LinesPage, Variant::Float(22)},
                {disp::pageSetup::LayoutMode, Variant::I4(1)},
                {disp::pageSetup::HeaderDistance, Variant::Float(99.211f)},
                {disp::pageSetup::OddAndEvenPagesHeaderFooter, Variant::I4(-1)},
                {disp::pageSetup::DifferentFirstPageHeaderFooter, Variant::I4(-1)}};
  for (const auto& w : writes) setup.Put(w.id, w.value);
  const auto page = doc.View().PageSetup();
  EXPECT_EQ(page.topMargin, 70.9f);
  EXPECT_EQ(page.gutterPosition, 2);
  EXPECT_EQ(page.charsLine, 28);
  EXPECT_EQ(page.linesPage, 22);
  EXPECT_EQ(page.layoutMode, 1);
  EXPECT_EQ(page.headerDistance, 99.211f);
  EXPECT_EQ(page.oddAndEvenPagesHeaderFooter, -1);
  EXPECT_EQ(page.differentFirstPageHeaderFooter, -1);
  EXPECT_EQ(setup.Get<float>(disp::pageSetup::TopMargin), 70.9f);
}

}  // namespace
