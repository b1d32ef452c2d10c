// The engine's steps in run order over the built-in sample: the parsed sample segment list,
// default styles and sample placement rules on a document of the sample's paragraphs.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ApplyPlacementRules.h"
#include "engine/ApplySegmentStyles.h"
#include "engine/PrepareSegmentParagraphs.h"
#include "engine/PurgePrefixedItems.h"
#include "params/BuiltinParameters.h"
#include "params/ParsePlacementRules.h"
#include "params/ParseSegmentList.h"
#include "params/ParseStyleList.h"

namespace engine::test {
namespace {

ENGINE_BOTH_BINDINGS(SamplePass);

TEST_P(SamplePass, StylesTheOpeningAndLeavesTheMarkedParagraphsAlone) {
  const auto host = GetParam();
  EngineFixture fixture(host, params::SampleParagraphs());
  params::ParseSegmentList(params::SampleSegmentList(), fixture.segments);
  params::StyleTable styles;
  params::ParseStyleList(params::DefaultStyleList(), styles);
  params::PlacementSettings placement;
  params::ParsePlacementRules(params::SamplePlacementRules(), placement);
  const auto before = fixture.Styles();

  PurgePrefixedItems(host, fixture.document);
  PrepareSegmentParagraphs(host, fixture.document, fixture.segments);
  ApplyPlacementRules(host, fixture.document, fixture.segments, placement);
  ApplySegmentStyles(host, fixture.document, styles);

  const auto view = fixture.View();
  ASSERT_EQ(view.ParagraphCount(), 45);
  for (int n = 1; n <= 38; ++n) EXPECT_EQ(view.Paragraph(n).style, before[n - 1]) << "marked paragraph " << n;

  struct Expected {
    int paragraph;
    std::u16string style;
    float size;
    int alignment;
    float lineSpacing;
  };
  const Expected opening[] = {
      {39, u"quorinCourtName1", 22, 1, 25}, {40, u"quorinWritName1", 26, 1, 26}, {41, u"quorinCaseNum1", 16, 2, 26},
      {42, u"quorinManInfo1", 16, 3, 26},   {43, u"quorinManInfo0", 16, 3, 26},  {44, u"quorinManInfo0", 16, 3, 26},
      {45, u"quorinManInfo0", 16, 3, 26},
  };
  for (const auto& e : opening) {
    const auto paragraph = view.Paragraph(e.paragraph);
    EXPECT_EQ(paragraph.style, e.style) << "paragraph " << e.paragraph;
    EXPECT_FLOAT_EQ(paragraph.font.size, e.size) << "paragraph " << e.paragraph;
    EXPECT_EQ(paragraph.format.alignment, e.alignment) << "paragraph " << e.paragraph;
    EXPECT_EQ(paragraph.format.lineSpacingRule, 4) << "paragraph " << e.paragraph;
    EXPECT_FLOAT_EQ(paragraph.format.lineSpacing, e.lineSpacing) << "paragraph " << e.paragraph;
  }
  EXPECT_EQ(view.Paragraph(43).text, u"委托诉讼代理人：李某，某某律师事务所律师。") << "the trailing blank is gone";
  // Five marked paragraphs carry text and are bookmarked too; the empty ones are not.
  EXPECT_EQ(view.Bookmarks().size(), 12u);
}

}  // namespace
}  // namespace engine::test
