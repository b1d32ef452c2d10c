// The built-in sample run: the sample segment list, the default styles, the default page list and
// the sample placement rules through SetWordStyle, read back from docmodel's dump.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentHost.h"
#include "control/ControlDispIds.h"
#include "params/BuiltinParameters.h"

namespace control::test {
namespace {

using automation::Variant;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The dump line of paragraph `number`: "<number> page <page> [<style>] "<text>"".
std::string ParagraphLine(const std::vector<std::string>& lines, int number) {
  const std::string start = std::to_string(number) + " page ";
  for (const auto& line : lines) {
    if (line.rfind(start, 0) == 0) return line;
  }
  return "";
}

bool HasLine(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const auto& line : lines) {
    if (line == wanted) return true;
  }
  return false;
}

bool HasLineContaining(const std::vector<std::string>& lines, const std::string& wanted) {
  for (const auto& line : lines) {
    if (line.find(wanted) != std::string::npos) return true;
  }
  return false;
}

TEST(SampleRun, TheDumpShowsEachSegmentsStyleAndTheDefaultPageLayout) {
  std::vector<Segment> paragraphs;
  for (const auto& text : params::SampleParagraphs()) paragraphs.push_back(Para(text));
  DocumentHost host(docmodel::HostProfile::Word, paragraphs);

  host.host.ctrl.Call(method::kSetWordStyle,
                      {host.document.AsArgument(), Variant::Text(params::SampleSegmentList()),
                       Variant::Text(params::DefaultStyleList()), Variant::Text(params::DefaultPageList()),
                       Variant::Text(params::SamplePlacementRules())});

  const std::string dump = host.Dump();
  const auto lines = Lines(dump);
  SCOPED_TRACE(dump);
  // The 38 marked paragraphs keep the Normal style; the opening gets one style per kind and variant.
  for (int n = 1; n <= 38; ++n) EXPECT_NE(ParagraphLine(lines, n).find("[正文]"), std::string::npos) << n;
  const std::pair<int, const char*> styled[] = {
      {39, "[quorinCourtName1]"}, {40, "[quorinWritName1]"}, {41, "[quorinCaseNum1]"}, {42, "[quorinManInfo1]"},
      {43, "[quorinManInfo0]"},   {44, "[quorinManInfo0]"},  {45, "[quorinManInfo0]"},
  };
  for (const auto& [n, style] : styled) EXPECT_NE(ParagraphLine(lines, n).find(style), std::string::npos) << n;

  // Fonts, line spacing, alignment, indents and the line units of each variant, from the default list.
  for (const char* style : {
           "  quorinCourtName1: font 宋体/Times New Roman 22 Kerning=1; format LineUnitBefore=1 LineSpacingRule=4 "
           "LineSpacing=25 Alignment=1 WidowControl=0",
           "  quorinWritName1: font 宋体/Times New Roman 26 Kerning=1 Spacing=0.2; format LineUnitBefore=1 "
           "LineSpacingRule=4 LineSpacing=26 Alignment=1 WidowControl=0",
           "  quorinCaseNum1: font 仿宋_GB2312/仿宋_GB2312 16 Kerning=1; format CharacterUnitRightIndent=2 "
           "LineUnitBefore=1 LineSpacingRule=4 LineSpacing=26 Alignment=2 WidowControl=0",
           "  quorinManInfo1: font 仿宋_GB2312/仿宋_GB2312 16 Kerning=1; format CharacterUnitFirstLineIndent=2 "
           "LineUnitBefore=1 LineSpacingRule=4 LineSpacing=26 Alignment=3 WidowControl=0",
           "  quorinManInfo0: font 仿宋_GB2312/仿宋_GB2312 16 Kerning=1; format CharacterUnitFirstLineIndent=2 "
           "LineSpacingRule=4 LineSpacing=26 Alignment=3 WidowControl=0",
       }) {
    EXPECT_TRUE(HasLine(lines, style)) << style;
  }

  // The default page list: A4, the margins, distances of 3.5 and 4 cm, odd and even pages, the first
  // page numbered too, no grid; the numbers in the footers.
  EXPECT_TRUE(HasLineContaining(lines,
                                "page setup: TopMargin=70.9 BottomMargin=70.9 LeftMargin=87.9 RightMargin=87.9 "
                                "Gutter=0 PageWidth=595.35 PageHeight=841.995 HeaderDistance=99.211 "
                                "FooterDistance=113.384 OddAndEvenPagesHeaderFooter=-1 "
                                "DifferentFirstPageHeaderFooter=0"));
  EXPECT_TRUE(HasLineContaining(lines, "LayoutMode=0 GutterPos=0"));
  EXPECT_TRUE(HasLine(lines, "  page number: alignment=3 firstPage=0 restart=1 start=1 style=0 font=仿宋_GB2312 14"));
  // No working bookmark is left: the bookmark list is empty.
  const auto bookmarks = std::find(lines.begin(), lines.end(), "bookmarks:");
  ASSERT_NE(bookmarks, lines.end());
  ASSERT_NE(bookmarks + 1, lines.end());
  EXPECT_EQ(*(bookmarks + 1), "styles:");
}

}  // namespace
}  // namespace control::test
