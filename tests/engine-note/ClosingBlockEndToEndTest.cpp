// The bundled appellate judgment with its signature block (judges to clerk) kept together: the
// block does not fit under the last body paragraph on page 4 and moves alone to page 5. With the
// fitting on, the Primary run pulls it back; without it, or in the Fallback binding where the
// fitting never runs, the note is written behind the last judge on page 5.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "docmodel/objects/WordProcessor.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/SegmentPlan.h"

namespace engine::notetest {
namespace {

using docmodel::HostProfile;

const std::u16string kNote = u"（此页无正文）";
const std::u16string kLastBody = u"本判决为终审判决。";
const std::u16string kLastJudge = u"审　判　员　　卫　某";

std::string Example(const std::string& name) { return std::string(QUORIN_EXAMPLES_DIR) + "/" + name; }

tools::FormattedDocument FormatAppellateJudgment(const std::string& otherinfo, HostProfile host) {
  const auto paragraphs = tools::LoadDocument(Example("appellate-judgment.txt"));
  const auto parameters = tools::ReadRunParameters({}, {}, Example(otherinfo));
  return tools::FormatDocument(paragraphs, tools::PlanSegments(paragraphs, std::nullopt, parameters.otherinfo).seginfo,
                               parameters, host);
}

// Paragraph number of the paragraph holding exactly `text`, 0 when none does.
int Find(const docmodel::DocumentView& view, const std::u16string& text) {
  for (int n = 1; n <= view.ParagraphCount(); ++n)
    if (view.Paragraph(n).text == text) return n;
  return 0;
}

TEST(ClosingBlockEndToEnd, TheFittingPullsTheBlockBackOrTheNoteMarksItsPage) {
  const struct {
    const char* name;
    std::string otherinfo;
    HostProfile host;
    bool noted;
  } cases[] = {
      {"note only", "otherinfo-note.txt", HostProfile::Word, true},
      {"fitting and note", "otherinfo-fit.txt", HostProfile::Word, false},
      {"fitting and note, Fallback", "otherinfo-fit.txt", HostProfile::Wps, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto formatted = FormatAppellateJudgment(c.otherinfo, c.host);
    const auto view = formatted.wordProcessor->View(formatted.document);
    const auto dump = formatted.wordProcessor->Dump(formatted.document);
    const int lastBody = Find(view, kLastBody), lastJudge = Find(view, kLastJudge);
    ASSERT_GT(lastBody, 0);
    ASSERT_GT(lastJudge, lastBody);
    ASSERT_EQ(view.Paragraph(lastBody).page, 4);

    if (!c.noted) {
      EXPECT_EQ(Find(view, kNote), 0) << dump;
      EXPECT_EQ(view.Paragraph(lastJudge).page, 4) << dump;
      EXPECT_LT(view.PageSetup().topMargin, 70.9f);
      continue;
    }
    ASSERT_EQ(Find(view, kNote), lastJudge + 1) << dump;
    const auto note = view.Paragraph(lastJudge + 1);
    EXPECT_EQ(view.Paragraph(lastJudge).page, 5);
    EXPECT_EQ(note.page, 5);
    EXPECT_FLOAT_EQ(note.font.size, 16.0f);
    EXPECT_EQ(note.format.alignment, 0);
    EXPECT_FLOAT_EQ(view.PageSetup().topMargin, 70.9f);
  }
}

}  // namespace
}  // namespace engine::notetest
