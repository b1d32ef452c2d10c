// Every bundled sample formatted with the default parameters, as the tool formats it, in both
// bindings: each paragraph carries the style of its segment, the closing block stands on the page
// where the last body paragraph ends, and every page shows a page number in its footer. One
// sample was pasted with full-width indents, which the formatted paragraphs do not keep.

#include <gtest/gtest.h>

#include "ToolRunner.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/SegmentPlan.h"
#include "unicode/Utf.h"

namespace tools::testing {
namespace {

bool IsClosing(std::u16string_view kind) {
  return kind == u"Judge" || kind == u"Date" || kind == u"Other" || kind == u"Clerk";
}

// The page on which the paragraph's last line stands.
int LastPageOf(const std::vector<docmodel::PageSnapshot>& pages, int paragraph) {
  int last = 0;
  for (const auto& page : pages)
    for (const auto& line : page.lines)
      if (line.paragraph == paragraph) last = page.number;
  return last;
}

void ExpectFormatted(const char* sample, docmodel::HostProfile host) {
  const auto paragraphs = LoadDocument(Example(sample));
  const RunParameters parameters = ReadRunParameters({}, {}, {});
  const SegmentPlan plan = PlanSegments(paragraphs, std::nullopt, parameters.otherinfo);
  const auto formatted = FormatDocument(paragraphs, plan.seginfo, parameters, host);
  const auto view = formatted.wordProcessor->View(formatted.document);
  const auto pages = view.Pages();

  // The run's empty paragraphs have no text; the others follow the segments that keep theirs.
  int n = 0, lastBody = 0, closingPage = 0;
  bool closingTogether = true;
  for (const Segment& segment : plan.segments) {
    if (segment.targetText.empty()) continue;
    while (++n <= view.ParagraphCount() && view.Paragraph(n).text.empty()) {
    }
    ASSERT_LE(n, view.ParagraphCount()) << "no paragraph for " << unicode::ToUtf8(segment.targetText);
    const auto paragraph = view.Paragraph(n);
    EXPECT_EQ(paragraph.text, segment.targetText);
    EXPECT_FALSE(paragraph.text.starts_with(u"\u3000")) << "the style indents it";
    EXPECT_EQ(paragraph.style, u"quorin" + std::u16string(segment.kind) + std::u16string(segment.variant))
        << unicode::ToUtf8(paragraph.text);
    if (segment.kind == u"WritContent") lastBody = n;
    if (!IsClosing(segment.kind)) continue;
    if (closingPage == 0) closingPage = LastPageOf(pages, lastBody);
    closingTogether = closingTogether && paragraph.page == closingPage && LastPageOf(pages, n) == closingPage;
  }
  EXPECT_GT(closingPage, 0) << "a closing block";
  EXPECT_TRUE(closingTogether) << formatted.wordProcessor->Dump(formatted.document);
  for (const auto& page : pages)
    EXPECT_TRUE(view.Footer(page.headerFooter).pageNumbers.present) << "page " << page.number;
}

TEST(SamplesEndToEnd, StylesClosingBlockAndPageNumbers) {
  for (const char* sample :
       {"civil-judgment.txt", "appellate-judgment.txt", "ruling.txt", "mediation.txt",
        "criminal-incidental-civil-judgment.txt", "criminal-appeal-ruling.txt", "administrative-judgment.txt",
        "enforcement-ruling.txt", "state-compensation-decision.txt", "sentence-reduction-ruling.txt"}) {
    for (auto host : {docmodel::HostProfile::Word, docmodel::HostProfile::Wps}) {
      SCOPED_TRACE(std::string(sample) + (host == docmodel::HostProfile::Word ? ", word" : ", wps"));
      ExpectFormatted(sample, host);
    }
  }
}

}  // namespace
}  // namespace tools::testing
