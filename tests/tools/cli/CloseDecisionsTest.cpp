// Page decisions one body line from going the other way: on both sides of a change of the
// blank-page note or of the fitting's stages, the run names the page that decided (the one where
// the body text ends) and which way one line of room would turn it; a few lines away it names
// nothing. The single run says it in the clerk's words, the batch report and summary too.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ToolRunner.h"
#include "tests/tools/support/RulingLines.h"
#include "tools/quorin-format/ParagraphTexts.h"
#include "tools/quorin-format/ToolError.h"

namespace tools::testing {
namespace {

using Kind = CloseDecision::Kind;

RunParameters WithOtherinfo(const char* file) { return ReadRunParameters({}, {}, Example(file)); }

struct Judged {
  std::vector<CloseDecision> close;
  int decidingPage = 0;  // where the ruling's body text ends, formatted
};

Judged JudgeRuling(int extra, const RunParameters& parameters) {
  const FormatJob job = RunFormatJob(RulingFileWithLines(extra), std::nullopt, parameters, docmodel::HostProfile::Word);
  const auto view = job.formatted.wordProcessor->View(job.formatted.document);
  Judged judged{job.summary.closeDecisions};
  for (int n = 1; n <= view.ParagraphCount(); ++n)
    if (view.Paragraph(n).text == RulingLastBodyText()) judged.decidingPage = view.Paragraph(n).page;
  return judged;
}

std::string NoteOf(const RunSummary& summary) { return summary.blankPageNote ? "note" : "none"; }
std::string FittingOf(const RunSummary& summary) {
  std::string stages;
  for (const auto& stage : summary.tightening) stages += stage + ";";
  return stages;
}

TEST(CloseDecisions, NameThePageOnBothSidesOfAChange) {
  const struct {
    const char* name;
    const char* otherinfo;
    std::string (*decided)(const RunSummary&);
    Kind kind;
  } cases[] = {
      {"the blank-page note", "otherinfo-note.txt", NoteOf, Kind::BlankPageNote},
      {"the fitting's stages", "otherinfo-fit.txt", FittingOf, Kind::Tightening},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunParameters parameters = WithOtherinfo(c.otherinfo);
    const int change = FirstChangeOfDecision(parameters, c.decided);
    ASSERT_GT(change, 0) << "a change with room before it";
    // One paragraph fewer: one line less of room decides as the next document does.
    const Judged before = JudgeRuling(change - 1, parameters);
    ASSERT_GT(before.decidingPage, 0);
    EXPECT_EQ(before.close, (std::vector<CloseDecision>{{c.kind, before.decidingPage, false, true}}));
    const Judged after = JudgeRuling(change, parameters);
    EXPECT_EQ(after.close, (std::vector<CloseDecision>{{c.kind, after.decidingPage, true, false}}));
    EXPECT_TRUE(JudgeRuling(change - 5, parameters).close.empty()) << "five lines from the change";
  }
}

// A top margin pair without its start value fails the run that reaches the margins: one line
// before the first document whose run fails, the run with one line less of room fails, and that
// is another fitting.
TEST(CloseDecisions, ARunWithLessRoomThatFailsIsAnotherFitting) {
  RunParameters parameters = WithOtherinfo("otherinfo-fit.txt");
  const std::size_t topPair = parameters.otherinfo.find(u"（此页无正文）▲60_70.9|");
  ASSERT_NE(topPair, std::u16string::npos) << "the fitting's first field is the top margin pair";
  parameters.otherinfo.replace(parameters.otherinfo.find(u"60_70.9", topPair), 7, u"60");
  int failing = 0;
  for (int extra = 1; extra <= 60 && failing == 0; ++extra) {
    try {
      RunFormatJob(RulingFileWithLines(extra), std::nullopt, parameters, docmodel::HostProfile::Word);
    } catch (const RunFailed&) {
      failing = extra;
    }
  }
  ASSERT_GT(failing, 1) << "a document whose fitting reaches the margins";
  const Judged before = JudgeRuling(failing - 1, parameters);
  EXPECT_EQ(before.close, (std::vector<CloseDecision>{{Kind::Tightening, before.decidingPage, false, true}}));
}

// Runs stopped by the deadline (the service's time limit) say nothing of the pages: the check
// fails as the run would, rather than reporting another fitting.
TEST(CloseDecisions, RunsPastTheDeadlineFailTheCheck) {
  const RunParameters parameters = WithOtherinfo("otherinfo-fit.txt");
  const auto file = RulingFileWithLines(10);
  const SegmentPlan plan = PlanSegments(ParagraphTexts(file.content), std::nullopt, parameters.otherinfo);
  const auto anchor = DecidingAnchor(file.content, plan.seginfo, parameters.otherinfo);
  ASSERT_TRUE(anchor);
  const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  EXPECT_THROW(FindCloseDecisions(file.content, plan, parameters, docmodel::HostProfile::Word, *anchor, {}, 2, past),
               RunFailed);
}

TEST(CloseDecisions, WithoutNoteOrFittingNothingIsChecked) {
  const FormatJob job = RunFormatJob(RulingFileWithLines(12), std::nullopt, ReadRunParameters({}, {}, {}),
                                     docmodel::HostProfile::Word);
  EXPECT_TRUE(job.summary.closeDecisions.empty());
}

TEST(CloseDecisions, TheRunAndTheBatchSayWhichPageToCheck) {
  const RunParameters parameters = WithOtherinfo("otherinfo-note.txt");
  const int change = FirstChangeOfDecision(parameters, NoteOf);
  ASSERT_GT(change, 0);
  const int page = JudgeRuling(change - 1, parameters).decidingPage;
  ScratchFolder scratch;
  const std::string close = scratch.Write("close.txt", RulingTextWithLines(change - 1));
  const std::string far = scratch.Write("far.txt", RulingTextWithLines(change - 5));
  const std::string said = "第 " + std::to_string(page) + " 页：若 Word 在该页少排一行，“此页无正文”的判断就会不同，请在 Word 中核对该页。";

  for (const auto& [input, warned] : {std::pair{close, true}, std::pair{far, false}}) {
    const ToolResult result =
        scratch.RunWithLang("zh_CN.UTF-8", {input, "--otherinfo", Example("otherinfo-note.txt"), "-o", input + ".out.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err.find("quorin-format：" + said + "\n") != std::string::npos, warned) << result.err;
    EXPECT_EQ(result.err.find("核对") != std::string::npos, warned) << result.err;
  }

  const ToolResult batch = scratch.Run({close, far, "--otherinfo", Example("otherinfo-note.txt"), "-o", "out/", "--report", "report.json"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  EXPECT_NE(batch.err.find("quorin-format: files with a page decision one line from turning: 1;"), std::string::npos) << batch.err;
  const auto report = nlohmann::json::parse(ReadFile(scratch / "report.json"));
  const nlohmann::json expected = {{{"decision", "blank-page note"},
                                    {"page", page},
                                    {"moreRoom", false},
                                    {"lessRoom", true},
                                    {"message", "page " + std::to_string(page) +
                                                    ": if Word fits one line less on this page, the blank-page note would be "
                                                    "decided otherwise; check this page in Word."}}};
  EXPECT_EQ(report.at(0)["closeDecisions"], expected);
  EXPECT_EQ(report.at(1)["closeDecisions"], nlohmann::json::array());
}

}  // namespace
}  // namespace tools::testing
