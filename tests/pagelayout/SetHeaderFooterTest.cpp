// Headers, footers and page numbers: where the numbers go, shared and odd/even pages with each
// binding's first-page handling, and the header and footer distances.

#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "automation/WordDispIds.h"
#include "pagelayout/SetHeaderFooter.h"

namespace pagelayout::test {
namespace {

using automation::HostKind;
using automation::InvokeKind;
using automation::Variant;
namespace ps = automation::disp::pageSetup;

std::string Narrow(std::u16string_view text) { return {text.begin(), text.end()}; }

TEST(PageNumberPlacement, OnlyExactZeroPutsNumbersInTheHeaders) {
  for (const std::u16string placement : {u"0", u"", u"-1", u"1", u"00"}) {
    SCOPED_TRACE("numberPlacement '" + Narrow(placement) + "'");
    LayoutFixture fixture(HostKind::Primary);
    fixture.Seed(Story::Header, 1, u"旧页眉");
    fixture.Seed(Story::Footer, 1, u"旧页脚");
    auto page = JudgmentPage();
    page.oddEvenPages = u"";
    page.numberPlacement = placement;
    SetHeaderFooter(HostKind::Primary, fixture.document, page);

    const bool inHeaders = placement == u"0";
    const auto numbered = fixture.Snapshot(inHeaders ? Story::Header : Story::Footer, 1);
    const auto wiped = fixture.Snapshot(inHeaders ? Story::Footer : Story::Header, 1);
    EXPECT_TRUE(numbered.pageNumbers.present);
    EXPECT_EQ(numbered.text, u"{PAGE}");
    EXPECT_FALSE(wiped.pageNumbers.present);
    EXPECT_EQ(wiped.text, u"");
    EXPECT_EQ(numbered.style, u"正文");
    EXPECT_EQ(wiped.style, u"正文");
  }
}

class HeaderFooterByBinding : public ::testing::TestWithParam<HostKind> {};

INSTANTIATE_TEST_SUITE_P(Bindings, HeaderFooterByBinding, ::testing::ValuesIn(kBothBindings), BindingName);

TEST_P(HeaderFooterByBinding, SharedPagesNumberThePrimaryFooterWithItsFontAndIndents) {
  struct Row {
    std::u16string oddEvenPages, firstPageNumber;
    bool firstPageFlag;
  };
  for (const Row& row : {Row{u"", u"true", true}, Row{u"1", u"TRUE", false}, Row{u"true", u"", false},
                         Row{u" -1", u"false", false}}) {
    SCOPED_TRACE("oddEvenPages '" + Narrow(row.oddEvenPages) + "' firstPageNumber '" + Narrow(row.firstPageNumber) + "'");
    LayoutFixture fixture(GetParam());
    auto page = JudgmentPage();
    page.oddEvenPages = row.oddEvenPages;
    page.firstPageNumber = row.firstPageNumber;
    page.startingNumber = u"5";
    page.numberStyle = u"2";
    page.numberFontBold = u"1";
    page.numberLeftIndent = u"2";
    page.numberRightIndent = u"1.5";
    page.oddAlignment = u"2";  // not read with shared pages
    SetHeaderFooter(GetParam(), fixture.document, page);

    EXPECT_EQ(fixture.View().PageSetup().oddAndEvenPagesHeaderFooter, 0);
    const auto footer = fixture.View().Footer(1);
    EXPECT_TRUE(footer.pageNumbers.present);
    EXPECT_EQ(footer.pageNumbers.alignment, 3);
    EXPECT_EQ(footer.pageNumbers.firstPage, row.firstPageFlag);
    EXPECT_TRUE(footer.pageNumbers.restartNumberingAtSection);
    EXPECT_EQ(footer.pageNumbers.startingNumber, 5);
    EXPECT_EQ(footer.pageNumbers.numberStyle, 2);
    EXPECT_FLOAT_EQ(footer.font.size, 14.0f);
    EXPECT_EQ(footer.font.bold, 1);
    EXPECT_EQ(footer.font.name, u"仿宋_GB2312");
    EXPECT_FLOAT_EQ(footer.format.characterUnitLeftIndent, 2.0f);
    EXPECT_FLOAT_EQ(footer.format.characterUnitRightIndent, 1.5f);
    EXPECT_EQ(footer.format.alignment, fixture.View().Style(u"正文").value().format.alignment);
    EXPECT_EQ(footer.format.borders, (docmodel::BorderValues{0, 0, 0, 0}));
    EXPECT_FALSE(fixture.View().Footer(3).pageNumbers.present);
  }
}

TEST_P(HeaderFooterByBinding, OddEvenPagesFormatBothFootersAndHandleTheFirstPagePerBinding) {
  struct Row {
    std::u16string firstPageNumber;
    bool writesFirstPage;       // the different-first-page property is written (Primary) ...
    int differentFirstPage;     // ... with this value
    const char16_t* flagText;   // first-page argument of the insertion: this text, or VT_INT 0
    bool firstPageRestyled;     // Fallback: the first-page footer's style is set once more
  };
  const bool primary = GetParam() == HostKind::Primary;
  const std::vector<Row> rows =
      primary ? std::vector<Row>{{u"true", true, 0, nullptr, false},
                                 {u"", true, -1, nullptr, false},
                                 {u"false", true, -1, nullptr, false}}
              : std::vector<Row>{{u"true", false, 0, u"true", false},
                                 {u"", false, 0, u"false", false},
                                 {u"false", false, 0, u"false", true},
                                 {u"False", false, 0, u"false", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE("firstPageNumber '" + Narrow(row.firstPageNumber) + "'");
    LayoutFixture fixture(GetParam());
    auto page = JudgmentPage();
    page.firstPageNumber = row.firstPageNumber;
    page.numberLeftIndent = u"9";  // not read with odd and even pages
    page.oddAlignment = u"2";
    page.oddLeftIndent = u"0.5";
    page.oddRightIndent = u"1";
    page.evenAlignment = u"0";
    page.evenLeftIndent = u"1";
    page.evenRightIndent = u"0.5";
    SetHeaderFooter(GetParam(), fixture.document, page);

    const auto setup = fixture.View().PageSetup();
    EXPECT_EQ(setup.oddAndEvenPagesHeaderFooter, -1);
    const auto writes = CallsOn(fixture.Journal(), u"PageSetup");
    const bool wroteFirst = std::count(writes.begin(), writes.end(),
                                       std::pair{ps::DifferentFirstPageHeaderFooter, InvokeKind::Put}) > 0;
    EXPECT_EQ(wroteFirst, row.writesFirstPage);
    if (row.writesFirstPage) {
      EXPECT_EQ(setup.differentFirstPageHeaderFooter, row.differentFirstPage);
    }

    const auto add = fixture.Journal().Of(u"PageNumbers", u"Add");
    ASSERT_EQ(add.size(), 1u);
    EXPECT_TRUE(add[0].arguments.at(1).IsReference());
    EXPECT_EQ(add[0].arguments.at(1).Dereferenced(), row.flagText ? Variant::Text(row.flagText) : Variant::Int(0));
    EXPECT_EQ(add[0].arguments.at(0).Dereferenced(), Variant::Int(3));

    const auto odd = fixture.View().Footer(1);
    EXPECT_TRUE(odd.pageNumbers.present);
    EXPECT_EQ(odd.format.alignment, 2);
    EXPECT_FLOAT_EQ(odd.format.characterUnitLeftIndent, 0.5f);
    EXPECT_FLOAT_EQ(odd.format.characterUnitRightIndent, 1.0f);
    const auto even = fixture.View().Footer(3);
    EXPECT_TRUE(even.pageNumbers.present) << "the number added on the primary footer numbers the even pages too";
    EXPECT_EQ(even.format.alignment, 0);
    EXPECT_FLOAT_EQ(even.format.characterUnitLeftIndent, 1.0f);
    EXPECT_FLOAT_EQ(even.format.characterUnitRightIndent, 0.5f);
    EXPECT_FLOAT_EQ(even.font.size, 14.0f);
    EXPECT_EQ(even.font.name, u"仿宋_GB2312");

    // Each of the two wipes styles three headers/footers; the Fallback adds the first page.
    EXPECT_EQ(fixture.Journal().Of(u"Range", u"Style").size(), row.firstPageRestyled ? 7u : 6u);
  }
}

TEST_P(HeaderFooterByBinding, DistancesAreConvertedFromCentimetres) {
  LayoutFixture fixture(GetParam());
  auto page = JudgmentPage();
  page.headerDistance = u"3.5";
  page.footerDistance = u"";
  SetHeaderFooter(GetParam(), fixture.document, page);

  const auto setup = fixture.View().PageSetup();
  const auto conversions = fixture.Journal().Of(u"Application", u"CentimetersToPoints");
  if (GetParam() == HostKind::Primary) {
    // The factor is 28.346, not 28.3464567: 99.211 points, not 99.2126.
    EXPECT_EQ(setup.headerDistance, static_cast<float>(3.5 * 28.346));
    EXPECT_NEAR(setup.headerDistance, 99.211f, 1e-4);
    EXPECT_TRUE(conversions.empty());
  } else {
    ASSERT_EQ(conversions.size(), 2u);
    EXPECT_EQ(conversions[0].arguments.at(0), Variant::Float(3.5f));
    EXPECT_EQ(conversions[1].arguments.at(0), Variant::Float(0.0f));
    const float answer =
        fixture.processor.Application().Call<float>(automation::disp::application::CentimetersToPoints, {Variant::Float(3.5f)});
    EXPECT_EQ(setup.headerDistance, answer);
  }
  EXPECT_EQ(setup.footerDistance, 0.0f);
}

}  // namespace
}  // namespace pagelayout::test
