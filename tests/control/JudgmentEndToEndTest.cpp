// A short judgment formatted through SetWordStyle as a host formats it, checked in the document.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DocumentHost.h"
#include "params/BuiltinParameters.h"
#include "params/TextConventions.h"

namespace control::test {
namespace {

using automation::Variant;

std::vector<Segment> ShortJudgment() {
  auto retarget = [](Segment s, std::u16string target) {
    s.target = std::move(target);
    return s;
  };
  return {
      Para(u"某某市某某区人民法院", u"", u"CourtName", u"1"),
      Para(u"民事判决书", u"", u"WritName", u"1"),
      Para(u"（2026）某0101民初1号", u"", u"CaseNum", u"1"),
      retarget(Para(u"（此段删除）", u"", u"Other"), u""),
      retarget(Para(u"原告：甲某，男，1980年生。 ", u"", u"ManInfo"), u"原告：甲某，男，1980年生。"),
      Para(u"被告：乙某，女，1985年生。", u"s", u"ManInfo"),
      Para(u"原告甲某与被告乙某买卖合同纠纷一案，本院依法审理，现已审理终结。", u"", u"WritContent"),
      Para(u"本院认为，双方买卖合同关系合法有效。", u"t", u"WritContent"),
      Para(u"判决如下：被告于本判决生效之日起十日内支付货款。", u"p", u"WritContent"),
      Para(u"审判员　丙某", u"", u"Judge"),
      Para(u"二〇二六年一月五日", u"", u"Date"),
      Para(u"书记员　丁某", u"", u"Clerk"),
      Para(u"附：本案适用的法律条文", u"", u"Attach", u"1"),
  };
}

TEST(JudgmentEndToEnd, SetWordStyleTypesetsAShortJudgment) {
  DocumentHost host(docmodel::HostProfile::Word, ShortJudgment());
  const auto before = host.View();
  const std::u16string untouchedStyle = before.Paragraph(8).style;  // the "t" paragraph

  CountingSink sink;
  host.host.Control().ConnectSink(std::shared_ptr<EventSink>(&sink, [](EventSink*) {}));
  EXPECT_EQ(host.SetWordStyle(params::SamplePlacementRules()), Variant());
  EXPECT_EQ(sink.events, 1);

  const auto view = host.View();
  // Texts: the trailing blank is gone, the emptied paragraph removed; inserted blank paragraphs
  // aside, everything else is as it was.
  std::vector<std::u16string> texts;
  std::map<std::u16string, docmodel::ParagraphSnapshot> byText;
  for (int i = 1; i <= view.ParagraphCount(); ++i) {
    const auto paragraph = view.Paragraph(i);
    if (paragraph.text.empty()) continue;
    texts.push_back(paragraph.text);
    byText.emplace(paragraph.text, paragraph);
  }
  std::vector<std::u16string> expected;
  for (const auto& s : ShortJudgment()) {
    const auto target = s.target.value_or(s.text);
    if (!target.empty()) expected.push_back(target);
  }
  EXPECT_EQ(texts, expected);

  // Styles: one per kind and variant; the "s" paragraph is styled, "t" and "p" keep theirs.
  EXPECT_EQ(byText[u"民事判决书"].style, u"quorinWritName1");
  EXPECT_EQ(byText[u"原告：甲某，男，1980年生。"].style, u"quorinManInfo0");
  EXPECT_EQ(byText[u"被告：乙某，女，1985年生。"].style, u"quorinManInfo0");
  EXPECT_EQ(byText[u"本院认为，双方买卖合同关系合法有效。"].style, untouchedStyle);
  EXPECT_EQ(byText[u"判决如下：被告于本判决生效之日起十日内支付货款。"].style, untouchedStyle);
  EXPECT_TRUE(view.Style(u"quorinJudge0").has_value());

  // Placement: the attachment starts a page of its own.
  const auto& attachment = byText[u"附：本案适用的法律条文"];
  EXPECT_NE(attachment.format.pageBreakBefore, 0);
  EXPECT_GT(attachment.page, byText[u"书记员　丁某"].page);

  // Page layout from the built-in page list.
  const auto page = view.PageSetup();
  EXPECT_FLOAT_EQ(page.topMargin, 70.9f);
  EXPECT_FLOAT_EQ(page.leftMargin, 87.9f);
  EXPECT_FLOAT_EQ(page.pageWidth, 595.35f);

  // Tidy end state: no working bookmarks, revisions accepted, undo list empty, screen on.
  for (const auto& bookmark : view.Bookmarks()) EXPECT_FALSE(params::HasNamePrefix(bookmark.name)) << "left behind";
  EXPECT_EQ(view.RevisionCount(), 0);
  EXPECT_EQ(view.UndoEntries(), 0);
  EXPECT_TRUE(view.Display().screenUpdating);
}

}  // namespace
}  // namespace control::test
