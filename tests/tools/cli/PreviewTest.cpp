// The page pictures against docmodel's layout: characters placed on the line's own width,
// headers and footers as docmodel shows them on each page, the blank-page note marked.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "docmodel/layout/LineMetrics.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/PreviewSvg.h"
#include "tools/quorin-format/SegmentPlan.h"
#include "tools/quorin-format/XmlText.h"

namespace tools::testing {
namespace {

std::vector<double> Numbers(const std::string& list) {
  std::vector<double> numbers;
  std::istringstream in(list);
  for (double value; in >> value;) numbers.push_back(value);
  return numbers;
}

FormattedDocument Formatted(const std::vector<std::u16string>& paragraphs) {
  const auto parameters = ReadRunParameters({}, {}, {});
  return FormatDocument(paragraphs, PlanSegments(paragraphs, std::nullopt, parameters.otherinfo).seginfo, parameters,
                        docmodel::HostProfile::Word);
}

TEST(Preview, FontFamiliesNameTheFontThenCjkFallbacks) {
  const struct {
    std::u16string_view font;
    std::string first;  // the family the list starts with
  } cases[] = {
      {u"仿宋_GB2312", "'仿宋_GB2312', 'FangSong_GB2312', 'FangSong', "},
      {u"宋体", "'SimSun', '宋体', "},
      {u"Times New Roman", "'Times New Roman', 'FangSong', "},
      {u"", "'FangSong', "},
      {u"Bad'Name", "'FangSong', "},  // a quote would end the CSS string early
  };
  for (const auto& c : cases) {
    const std::string families = FontFamilyOf(c.font);
    EXPECT_TRUE(families.starts_with(c.first)) << families;
    EXPECT_NE(families.find("'Noto Serif CJK SC'"), std::string::npos) << families;
    EXPECT_TRUE(families.ends_with(", serif")) << families;
  }
}

TEST(Preview, JustifiedLineFillsItsWidth) {
  // Mixed full- and half-width text in a justified body paragraph of several lines.
  const auto formatted = Formatted({u"民事判决书", u"本院认为，2023年9月1日签订的合同（编号HT-2023-0901）合法有效，双方应当按照约定"
                                                u"全面履行自己的义务，被告逾期交货已构成违约，应当承担违约责任。"});
  const auto view = formatted.wordProcessor->View(formatted.document);
  PreviewDocument document(view, u"");
  const auto pages = view.Pages();
  const std::string svg = RenderPageSvg(pages.at(0), document);

  const docmodel::LineSnapshot* justified = nullptr;
  for (const auto& line : pages[0].lines)
    if (line.paragraph == 2 && line.end < view.Paragraph(2).end - 1 && !justified) justified = &line;
  ASSERT_NE(justified, nullptr) << "the body paragraph needs a line that is not its last";
  const auto end = svg.find(">" + XmlText(justified->text) + "</text>");
  ASSERT_NE(end, std::string::npos) << svg;
  const auto xStart = svg.find("x=\"", svg.rfind("<text", end)) + 3;
  const auto xs = Numbers(svg.substr(xStart, svg.find('"', xStart) - xStart));
  ASSERT_EQ(xs.size(), justified->text.size());
  EXPECT_NEAR(xs.front(), justified->left, 0.01);
  const double lastAdvance = docmodel::CharacterWidth(docmodel::IsFullWidth(justified->text.back()), justified->fontSize);
  EXPECT_NEAR(xs.back() + lastAdvance, justified->left + justified->width, 0.02);
}

TEST(Preview, HeadersAndFootersAsShownOnEachPage) {
  std::vector<std::u16string> paragraphs = {u"民事判决书"};
  for (int i = 0; i < 60; ++i) paragraphs.push_back(u"本院认为，双方当事人应当按照约定全面履行自己的义务。");
  const auto formatted = Formatted(paragraphs);
  const auto view = formatted.wordProcessor->View(formatted.document);
  PreviewDocument document(view, u"");
  const auto pages = view.Pages();
  ASSERT_GT(pages.size(), 2u);
  int numbered = 0;
  for (const auto& page : pages) {
    const std::string svg = RenderPageSvg(page, document);
    if (page.footerText.empty()) {
      EXPECT_EQ(svg.find("class=\"footer\""), std::string::npos) << page.number;
    } else {
      ++numbered;
      EXPECT_NE(svg.find(">" + XmlText(page.footerText) + "</text>"), std::string::npos) << page.number;
    }
    EXPECT_EQ(svg.find("class=\"header\"") != std::string::npos, !page.headerText.empty()) << page.number;
  }
  EXPECT_GT(numbered, 0) << "the built-in page list numbers the pages";
}

TEST(Preview, MarksTheBlankPageNote) {
  docmodel::WordProcessor wordProcessor;
  const auto doc = wordProcessor.OpenDocument({u"审判员　赵某", u"（本页无正文）", u"附：法律条文"});
  const auto view = wordProcessor.View(doc);
  PreviewDocument document(view, u"（本页无正文）");
  const std::string svg = RenderPageSvg(view.Pages().at(0), document);
  EXPECT_NE(svg.find("class=\"note\""), std::string::npos);
  EXPECT_TRUE(std::regex_search(svg, std::regex("<text class=\"note\"[^>]*>（本页无正文）</text>"))) << svg;
  EXPECT_FALSE(std::regex_search(svg, std::regex("<text class=\"note\"[^>]*>审判员")));
}

}  // namespace
}  // namespace tools::testing
