// Page answers from the layout: page count, the page of each paragraph and GoTo by page, on small
// documents that sit on a page boundary. Ten lines of exactly 20 points fill a page of 200 points.

#include <gtest/gtest.h>

#include <string>

#include "automation/WordDispIds.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;
namespace disp = automation::disp;

std::string Lines(int count) {
  std::string notation;
  for (int i = 1; i <= count; ++i) notation.append(i > 1 ? "|" : "").append("第").append(std::to_string(i)).append("行");
  return notation;
}

// A page whose text box holds exactly ten lines of the Normal style.
void TenLinesAPage(const Doc& doc) {
  doc.document.Get<AutomationObject>(disp::document::PageSetup).Put(disp::pageSetup::PageHeight, Variant::Float(72 + 72 + 200));
  const auto normal = doc.document.Get<AutomationObject>(disp::document::Styles)
                          .Call<AutomationObject>(disp::styles::Item, {Variant::ByRef(Variant::Int(-1))});
  const auto format = normal.Get<AutomationObject>(disp::style::ParagraphFormat);
  format.Put(disp::paragraphFormat::LineSpacingRule, Variant::I4(4));
  format.Put(disp::paragraphFormat::LineSpacing, Variant::Float(20));
}

int PageCount(const Doc& doc) {
  const int statistic =
      doc.document.Call<int>(disp::document::ComputeStatistics, {Variant::I4(2), Variant::ByRef(Variant::I4(0))});
  const auto pane =
      doc.document.Get<AutomationObject>(disp::document::ActiveWindow).Get<AutomationObject>(disp::window::ActivePane);
  EXPECT_EQ(statistic, pane.Get<AutomationObject>(disp::pane::Pages).Get<int>(disp::pages::Count)) << "both page counts agree";
  EXPECT_EQ(statistic, doc.View().PageCount());
  return statistic;
}

TEST(Pages, AFullPageAndOneLineTooMany) {
  for (const auto& [lines, pages] : {std::pair{10, 1}, std::pair{11, 2}, std::pair{20, 2}, std::pair{21, 3}}) {
    Doc doc(Lines(lines));
    TenLinesAPage(doc);
    EXPECT_EQ(PageCount(doc), pages) << lines << " lines";
    EXPECT_EQ(doc.View().Paragraph(lines).page, pages) << lines << " lines";
  }
}

TEST(Pages, AFooterPastTheBottomMarginTakesALineFromThePage) {
  Doc doc(Lines(10));
  TenLinesAPage(doc);
  const auto footer = doc.document.Get<AutomationObject>(disp::document::Sections)
                          .Call<AutomationObject>(disp::sections::Item, {Variant::I4(1)})
                          .Get<AutomationObject>(disp::section::Footers)
                          .Call<AutomationObject>(disp::headersFooters::Item, {Variant::I4(1)})
                          .Get<AutomationObject>(disp::headerFooter::Range);
  // The empty 9-point footer (11.7 points) 49.6 points from the bottom fits in the 72-point margin;
  // at 17 points (22.1 high) it ends at 71.7 and still fits, at 18 (23.4) it reaches 73 and pushes.
  for (const auto& [size, pages] : {std::pair{9.0f, 1}, std::pair{17.0f, 1}, std::pair{18.0f, 2}}) {
    footer.Get<AutomationObject>(disp::range::Font).Put(disp::font::Size, Variant::Float(size));
    EXPECT_EQ(PageCount(doc), pages) << "footer of " << size << " points";
  }
}

// A header the document lacks takes no room, as in Word; one written in any way exists and takes
// its lines. With the header 65 points from the top, one 9-point line (11.7 points) reaches below
// the 72-point margin and pushes the tenth line to page 2.
TEST(Pages, AHeaderTakesRoomOnceItExists) {
  const struct {
    const char* name;
    void (*write)(const AutomationObject& header);
    int pages;
  } cases[] = {
      {"none", [](const AutomationObject&) {}, 1},
      {"text", [](const AutomationObject& h) { h.Get<AutomationObject>(disp::headerFooter::Range).Put(disp::range::Text, Variant::Text(u"页眉")); }, 2},
      {"its font", [](const AutomationObject& h) {
         h.Get<AutomationObject>(disp::headerFooter::Range).Get<AutomationObject>(disp::range::Font).Put(disp::font::Size, Variant::Float(9));
       }, 2},
      {"another style", [](const AutomationObject& h) {
         h.Get<AutomationObject>(disp::headerFooter::Range).Put(disp::range::Style, Variant::ByRef(Variant::Text(u"正文")));
       }, 2},
      {"a page number", [](const AutomationObject& h) { h.Get<AutomationObject>(disp::headerFooter::PageNumbers).Call(disp::pageNumbers::Add, {}); }, 2},
  };
  for (const auto& c : cases) {
    Doc doc(Lines(10));
    TenLinesAPage(doc);
    doc.document.Get<AutomationObject>(disp::document::PageSetup).Put(disp::pageSetup::HeaderDistance, Variant::Float(65));
    c.write(doc.document.Get<AutomationObject>(disp::document::Sections)
                .Call<AutomationObject>(disp::sections::Item, {Variant::I4(1)})
                .Get<AutomationObject>(disp::section::Headers)
                .Call<AutomationObject>(disp::headersFooters::Item, {Variant::I4(1)}));
    EXPECT_EQ(PageCount(doc), c.pages) << c.name;
  }
}

TEST(Pages, LayoutFollowsEveryChange) {
  Doc doc(Lines(10));
  TenLinesAPage(doc);
  ASSERT_EQ(PageCount(doc), 1);
  doc.Range(0, 0).Call(disp::range::InsertBefore, {Variant::Text(u"\r")});
  EXPECT_EQ(PageCount(doc), 2) << "an inserted paragraph";
  doc.ParagraphRange(1).Call(disp::range::Delete, {});
  EXPECT_EQ(PageCount(doc), 1) << "a deleted paragraph";
  doc.ParagraphRange(5)
      .Get<AutomationObject>(disp::range::ParagraphFormat)
      .Put(disp::paragraphFormat::PageBreakBefore, Variant::I4(-1));
  EXPECT_EQ(PageCount(doc), 2) << "a page break before";
  EXPECT_EQ(doc.View().Paragraph(5).page, 2);
  doc.document.Get<AutomationObject>(disp::document::PageSetup).Put(disp::pageSetup::PageHeight, Variant::Float(72 + 72 + 100));
  EXPECT_EQ(PageCount(doc), 3) << "a smaller page";
}

// The room adjustment of the page holding an anchor: its page count and its page both follow
// the anchor as edits move it; setting it is no edit of the document.
TEST(Pages, TheRoomAdjustmentFollowsItsAnchor) {
  Doc doc(Lines(11));
  TenLinesAPage(doc);
  const int undo = doc.View().UndoEntries();
  const int end = doc.ParagraphRange(11).Get<int>(disp::range::End) - 1;  // behind the last line's text
  EXPECT_FALSE(doc.View().RoomAnchorPage());
  doc.word.AdjustRoom(doc.document, 0, end);
  EXPECT_EQ(PageCount(doc), 2) << "zero lines change nothing";
  EXPECT_EQ(doc.View().RoomAnchorPage(), 2);
  doc.word.AdjustRoom(doc.document, 1, end);
  EXPECT_EQ(PageCount(doc), 1) << "the last line finds one line more on page 1";
  EXPECT_EQ(doc.View().RoomAnchorPage(), 1);
  EXPECT_EQ(doc.View().UndoEntries(), undo);
  // Two paragraphs typed in front: the anchor is behind paragraph 13 now, on page 2, and page 1
  // has its own room again.
  doc.Range(0, 0).Call(disp::range::InsertBefore, {Variant::Text(u"甲\r乙\r")});
  EXPECT_EQ(PageCount(doc), 2);
  EXPECT_EQ(doc.View().Paragraph(11).page, 2);
  EXPECT_EQ(doc.View().RoomAnchorPage(), 2);
}

TEST(Pages, GoToByPageSelectsThePageStart) {
  Doc doc(Lines(25));
  TenLinesAPage(doc);
  const auto app = doc.document.Get<AutomationObject>(disp::document::PrimaryApplication);
  const int content = doc.document.Get<AutomationObject>(disp::document::Content).Get<int>(disp::range::End);
  doc.Range(content - 1, content).Call(disp::range::Select);
  const auto selection = app.Get<AutomationObject>(disp::application::Selection);
  const int page2 = doc.View().Paragraph(11).start, page3 = doc.View().Paragraph(21).start;
  const auto go = [&](int which, const char16_t* name) {
    return selection.Call<AutomationObject>(disp::selection::GoTo,
                                            {Variant::ByRef(Variant::I4(1)), Variant::ByRef(Variant::I4(which)),
                                             Variant::ByRef(Variant::I4(1)), Variant::ByRef(Variant::Text(name))});
  };
  EXPECT_EQ(go(3, u"2").Get<int>(disp::range::Start), page2) << "a named page wins over previous";
  EXPECT_EQ(go(2, u"3").Get<int>(disp::range::Start), page3);
  EXPECT_EQ(doc.View().Selection().start, page3) << "the selection moves there, collapsed";
  EXPECT_EQ(doc.View().Selection().end, page3);
  EXPECT_EQ(go(3, u"").Get<int>(disp::range::Start), page2) << "previous from page 3";
  EXPECT_EQ(go(2, u"9").Get<int>(disp::range::Start), page3) << "past the last page: the last page";
  EXPECT_EQ(go(1, u"1").Get<int>(disp::range::Start), 0);
  const auto fallback = selection.Call<AutomationObject>(disp::selection::GoTo,
                                                         {Variant::I4(1), Variant::I4(3), Variant::I4(1), Variant::Text(u"2")});
  EXPECT_EQ(fallback.Get<int>(disp::range::Start), page2) << "plain typed arguments work alike";
}

}  // namespace

namespace {

// Word's East Asian switches are ParagraphFormat members of a style: read as on, and a put
// changes where lines break.
TEST(Pages, TypographySwitchesOfAStyleChangeTheLines) {
  struct Case {
    automation::DispId member;
    std::string text;  // 39 ideographs of 10.5 points fill a line of the default page
    int linesOn, linesOff;
  };
  std::string ideographs;
  for (int i = 0; i < 39; ++i) ideographs += "字";
  // The comma hangs after 39 ideographs; 37 and "12345" fit only without the space before digits.
  for (const Case& c : {Case{disp::paragraphFormat::HangingPunctuation, ideographs + "，", 1, 2},
                        Case{disp::paragraphFormat::AddSpaceBetweenFarEastAndDigit, ideographs.substr(0, 37 * 3) + "12345", 2, 1}}) {
    SCOPED_TRACE(c.member);
    Doc doc(c.text);
    const auto format = doc.document.Get<AutomationObject>(disp::document::Styles)
                            .Call<AutomationObject>(disp::styles::Item, {Variant::ByRef(Variant::Int(-1))})
                            .Get<AutomationObject>(disp::style::ParagraphFormat);
    EXPECT_EQ(format.Get<int>(c.member), -1);
    EXPECT_EQ(doc.View().Pages()[0].lines.size(), static_cast<std::size_t>(c.linesOn));
    format.Put(c.member, Variant::I4(0));
    EXPECT_EQ(doc.View().Pages()[0].lines.size(), static_cast<std::size_t>(c.linesOff));
  }
}

}  // namespace
