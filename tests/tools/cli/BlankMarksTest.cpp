// The marks of blank paragraphs in a built segment list: dropped when no placement rule lands on
// a blank paragraph without them, so the run clears old formatting in one call; kept otherwise.
// Either way the run gives the document the classifier's full marks give.

#include <gtest/gtest.h>

#include <algorithm>

#include "params/BuiltinParameters.h"
#include "tools/classifier/SegmentListText.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/SegmentPlan.h"
#include "tools/quorin-format/ToolPlacementRules.h"

namespace tools::testing {
namespace {

struct Outcome {
  std::string dump;
  std::size_t calls = 0;
};

Outcome Format(const std::vector<std::u16string>& paragraphs, const std::u16string& seginfo, const RunParameters& parameters) {
  const auto formatted = FormatDocument(paragraphs, seginfo, parameters, docmodel::HostProfile::Word);
  return {formatted.wordProcessor->Dump(formatted.document), formatted.wordProcessor->Faults().CallsSeen()};
}

TEST(BlankMarks, KeptOnlyWhereARuleNeedsThem) {
  const std::vector<std::u16string> blankBeforeJudge = {u"民事判决书", u"原告：张某。", u"本院认为，合同有效。", u"",
                                                        u"审　判　员　　周　某", u"二〇二四年五月二十日"};
  const std::vector<std::u16string> blanksInBody = {u"民事判决书", u"原告：张某。", u"本院认为，合同有效。", u"",
                                                    u"判决如下：驳回原告的诉讼请求。", u"  ", u"如不服本判决，可以上诉。",
                                                    u"审　判　员　　周　某", u"二〇二四年五月二十日"};
  // A paragraph of a page break only stays as it stands ("t"): the run clears paragraph by
  // paragraph anyway, and each blank's mark spares its clearing.
  std::vector<std::u16string> pageBreakInBody = blanksInBody;
  pageBreakInBody.insert(pageBreakInBody.begin() + 5, u"\f");
  const struct {
    const char* name;
    const std::vector<std::u16string>& paragraphs;
    const std::u16string& otherinfo;
    bool marksKept;
  } cases[] = {
      // "Judge|Previous" would land on the blank paragraph before the judge.
      {"judge's previous", blankBeforeJudge, params::SamplePlacementRules(), true},
      {"no rule near the blanks", blanksInBody, params::SamplePlacementRules(), false},
      // "Other|Last" would land on the last blank paragraph: blank paragraphs are of that kind.
      {"kind of the blanks", blanksInBody, ToolPlacementRules(), true},
      {"a paragraph kept as it stands", pageBreakInBody, params::SamplePlacementRules(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunParameters parameters{params::DefaultStyleList(), params::DefaultPageList(), c.otherinfo};
    const SegmentPlan plan = PlanSegments(c.paragraphs, std::nullopt, parameters.otherinfo);
    const bool kept = std::any_of(plan.segments.begin(), plan.segments.end(), [](const auto& s) { return s.mark == u"s"; });
    EXPECT_EQ(kept, c.marksKept);
    const Outcome planned = Format(c.paragraphs, plan.seginfo, parameters);
    const Outcome fullyMarked = Format(c.paragraphs, BuildSegmentList(ClassifySegments(c.paragraphs)), parameters);
    EXPECT_EQ(planned.dump, fullyMarked.dump);
    if (c.marksKept)
      EXPECT_EQ(planned.calls, fullyMarked.calls);
    else
      EXPECT_LT(planned.calls, fullyMarked.calls);
  }
}

}  // namespace
}  // namespace tools::testing
