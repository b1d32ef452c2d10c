// Page setup: the order and form of the writes, the readings of the fields, the document grid,
// and what a failure leaves behind.

#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "docmodel/text/WordErrors.h"
#include "pagelayout/SetPageLayout.h"

namespace pagelayout::test {
namespace {

using automation::DispId;
using automation::HostKind;
using automation::InvokeKind;
namespace ps = automation::disp::pageSetup;

class PageLayoutByBinding : public ::testing::TestWithParam<HostKind> {};

INSTANTIATE_TEST_SUITE_P(Bindings, PageLayoutByBinding, ::testing::ValuesIn(kBothBindings), BindingName);

params::PageRecord WithGrid(params::PageRecord page) {
  page.gridMode = u"1";
  page.charsPerLine = u"28";
  page.linesPerPage = u"22";
  page.gridFontName = u"仿宋_GB2312";
  page.gridFontBold = u"1";
  page.gridFontItalic = u"1";
  page.gridFontSize = u"16";
  return page;
}

TEST_P(PageLayoutByBinding, WritesThePageSetupInOrderAsFloatsAndIntegers) {
  LayoutFixture fixture(GetParam());
  const long liveBefore = automation::Dispatch::LiveObjects();
  SetPageLayout(GetParam(), fixture.document, WithGrid(JudgmentPage()));

  std::vector<std::pair<DispId, std::string>> writes;
  for (const auto& call : fixture.Journal().Calls()) {
    if (call.object == u"PageSetup" && call.kind == InvokeKind::Put) writes.emplace_back(call.id, call.argumentTypes.at(0));
  }
  std::vector<std::pair<DispId, std::string>> expected = {
      {ps::TopMargin, "VT_R4"},  {ps::BottomMargin, "VT_R4"},   {ps::LeftMargin, "VT_R4"},
      {ps::RightMargin, "VT_R4"}, {ps::Gutter, "VT_R4"},        {ps::GutterPos, "VT_I4"},
      {ps::PageWidth, "VT_R4"},  {ps::PageHeight, "VT_R4"},     {ps::HeaderDistance, "VT_R4"},
      {ps::FooterDistance, "VT_R4"}, {ps::OddAndEvenPagesHeaderFooter, "VT_I4"}};
  // Only the Primary binding writes the different-first-page property, after the page numbers.
  if (GetParam() == HostKind::Primary) expected.emplace_back(ps::DifferentFirstPageHeaderFooter, "VT_I4");
  expected.insert(expected.end(), {{ps::CharsLine, "VT_R4"}, {ps::LinesPage, "VT_R4"}, {ps::LayoutMode, "VT_I4"}});
  EXPECT_EQ(writes, expected);

  const auto& calls = fixture.Journal().Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().object, u"Document");
  EXPECT_EQ(calls.back().id, automation::disp::document::UndoClear);
  EXPECT_EQ(fixture.View().UndoEntries(), 0);
  ExpectObjectsReleased(fixture.Journal(), liveBefore);

  const auto setup = fixture.View().PageSetup();
  EXPECT_FLOAT_EQ(setup.topMargin, 70.9f);
  EXPECT_FLOAT_EQ(setup.leftMargin, 87.9f);
  EXPECT_FLOAT_EQ(setup.pageWidth, 595.35f);
  EXPECT_FLOAT_EQ(setup.pageHeight, 841.995f);
}

TEST(PageLayoutFields, AreReadLeniently) {
  struct Row {
    std::size_t field;
    std::u16string text;
    float (*read)(const docmodel::PageSetupValues&);
    float expected;
  };
  const auto top = [](const docmodel::PageSetupValues& v) { return v.topMargin; };
  const auto height = [](const docmodel::PageSetupValues& v) { return v.pageHeight; };
  const auto gutterPos = [](const docmodel::PageSetupValues& v) { return static_cast<float>(v.gutterPosition); };
  const Row rows[] = {
      {0, u"", top, 0.0f},
      {0, u"页边距", top, 0.0f},
      {0, u" 56.7pt", top, 56.7f},
      {7, u"841.995021629334", height, 841.995f},
      {5, u"2.9", gutterPos, 2.0f},
      {5, u"true", gutterPos, 0.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "field " << row.field << " row " << (&row - rows));
    LayoutFixture fixture(HostKind::Primary);
    auto page = JudgmentPage();
    page.gutterPosition = u"1";
    page.Field(row.field) = row.text;
    SetPageLayout(HostKind::Primary, fixture.document, page);
    EXPECT_FLOAT_EQ(row.read(fixture.View().PageSetup()), row.expected);
  }
}

TEST_P(PageLayoutByBinding, GridBlockRunsOnlyForANonEmptyGridMode) {
  struct Row {
    std::u16string gridMode;
    bool gridSet;
    int layoutMode;
  };
  for (const Row& row : {Row{u"", false, 0}, Row{u"1", true, 1}, Row{u" ", true, 0}}) {
    SCOPED_TRACE(::testing::Message() << "gridMode '" << std::string(row.gridMode.begin(), row.gridMode.end()) << "'");
    LayoutFixture fixture(GetParam());
    const auto before = fixture.View();
    const auto setupBefore = before.PageSetup();
    const auto normalBefore = before.Style(u"正文").value().font;
    auto page = WithGrid(JudgmentPage());
    page.gridMode = row.gridMode;
    SetPageLayout(GetParam(), fixture.document, page);

    const auto setup = fixture.View().PageSetup();
    const auto normal = fixture.View().Style(u"正文").value().font;
    if (row.gridSet) {
      EXPECT_FLOAT_EQ(setup.charsLine, 28.0f);
      EXPECT_FLOAT_EQ(setup.linesPage, 22.0f);
      EXPECT_EQ(setup.layoutMode, row.layoutMode);
      EXPECT_EQ(normal.nameFarEast, u"仿宋_GB2312");
      EXPECT_FLOAT_EQ(normal.size, 16.0f);
      EXPECT_EQ(normal.bold, 1);
      EXPECT_EQ(normal.italic, 1);
    } else {
      EXPECT_EQ(setup.charsLine, setupBefore.charsLine);
      EXPECT_EQ(setup.linesPage, setupBefore.linesPage);
      EXPECT_EQ(setup.layoutMode, setupBefore.layoutMode);
      EXPECT_EQ(normal, normalBefore);
      EXPECT_TRUE(fixture.Journal().Of(u"Document", u"Styles").empty());
    }
  }
}

TEST_P(PageLayoutByBinding, GridSetsTheNormalFontThenAssignsItBackThenTheGrid) {
  LayoutFixture fixture(GetParam());
  SetPageLayout(GetParam(), fixture.document, WithGrid(JudgmentPage()));

  const auto& calls = fixture.Journal().Calls();
  const auto item = std::find_if(calls.begin(), calls.end(),
                                 [](const docmodel::CallRecord& c) { return c.object == u"Styles" && c.id == 0; });
  ASSERT_NE(item, calls.end());
  EXPECT_EQ(item->argumentTypes, std::vector<std::string>{"VT_BYREF|VT_INT"});
  EXPECT_EQ(item->arguments.at(0).Dereferenced().ToInt32(), -1);

  std::vector<std::tuple<std::u16string, DispId, InvokeKind>> tail;
  for (auto call = item + 1; call != calls.end(); ++call) tail.emplace_back(call->object, call->id, call->kind);
  const std::vector<std::tuple<std::u16string, DispId, InvokeKind>> expected = {
      {u"Style", automation::disp::style::Font, InvokeKind::Get},
      {u"Font", automation::disp::font::NameFarEast, InvokeKind::Put},
      {u"Font", automation::disp::font::Size, InvokeKind::Put},
      {u"Font", automation::disp::font::Bold, InvokeKind::Put},
      {u"Font", automation::disp::font::Italic, InvokeKind::Put},
      {u"Style", automation::disp::style::Font, InvokeKind::Put},
      {u"PageSetup", ps::CharsLine, InvokeKind::Put},
      {u"PageSetup", ps::LinesPage, InvokeKind::Put},
      {u"PageSetup", ps::LayoutMode, InvokeKind::Put},
      {u"Document", automation::disp::document::UndoClear, InvokeKind::Method},
  };
  EXPECT_EQ(tail, expected);
}

TEST_P(PageLayoutByBinding, FailureStopsAtTheFailingStepAndKeepsWhatWasWritten) {
  struct Row {
    std::u16string object, member;
    bool numbersInPlace;
  };
  for (const Row& row : {Row{u"PageNumbers", u"Add", false}, Row{u"Styles", u"Item", true}}) {
    SCOPED_TRACE(::testing::Message() << std::string(row.member.begin(), row.member.end()));
    LayoutFixture fixture(GetParam());
    const auto setupBefore = fixture.View().PageSetup();
    const auto normalBefore = fixture.View().Style(u"正文").value().font;
    fixture.Journal().Clear();
    const long liveBefore = automation::Dispatch::LiveObjects();
    fixture.processor.Faults().FailMember(row.object, row.member);

    EXPECT_THROW(SetPageLayout(GetParam(), fixture.document, WithGrid(JudgmentPage())), automation::AutomationError);

    EXPECT_TRUE(fixture.Journal().Of(u"Document", u"UndoClear").empty());
    ExpectObjectsReleased(fixture.Journal(), liveBefore);
    const auto setup = fixture.View().PageSetup();
    EXPECT_FLOAT_EQ(setup.topMargin, 70.9f);
    EXPECT_FLOAT_EQ(setup.rightMargin, 87.9f);
    EXPECT_FLOAT_EQ(setup.pageHeight, 841.995f);
    EXPECT_EQ(setup.charsLine, setupBefore.charsLine);
    EXPECT_EQ(setup.layoutMode, setupBefore.layoutMode);
    EXPECT_EQ(fixture.View().Style(u"正文").value().font, normalBefore);
    EXPECT_EQ(fixture.View().Footer(1).pageNumbers.present, row.numbersInPlace);
  }
}

// A page record Word refuses ends the layout on Word's refusal (4608), which the run driver reports
// as a failed run, instead of a page setup docmodel cannot lay out.
TEST_P(PageLayoutByBinding, APageWordRefusesFailsWithValueOutOfRange) {
  const struct {
    const char* what;
    std::size_t field;
    std::u16string text;
  } rows[] = {
      {"page width 0", 6, u"0"},
      {"margins wider than the page", 2, u"560"},
      {"gutter position 9", 5, u"9"},
      {"1000 lines per page", 27, u"1000"},
      {"grid mode 7", 25, u"7"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    LayoutFixture fixture(GetParam());
    auto page = WithGrid(JudgmentPage());
    page.Field(row.field) = row.text;
    try {
      SetPageLayout(GetParam(), fixture.document, page);
      ADD_FAILURE() << "taken";
    } catch (const automation::AutomationError& refusal) {
      EXPECT_EQ(refusal.Code(), docmodel::WordCode(docmodel::kErrorValueOutOfRange));
    }
    EXPECT_TRUE(fixture.Journal().Of(u"Document", u"UndoClear").empty());
  }
}

}  // namespace
}  // namespace pagelayout::test
