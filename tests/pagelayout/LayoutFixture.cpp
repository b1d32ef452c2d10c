#include "LayoutFixture.h"

#include "automation/WordDispIds.h"
#include "tests/support/DocFixture.h"

namespace pagelayout::test {

using automation::AutomationObject;
using automation::Variant;

params::PageRecord JudgmentPage() {
  params::PageRecord page;
  const char16_t* fields[params::PageRecord::kFieldCount] = {
      u"70.9", u"70.9", u"87.9", u"87.9", u"0",    u"0",   u"595.35", u"841.995021629334",
      u"-1",   u"true", u"3",    u"1",    u"0",    u"0.0", u"0.0",    u"14",
      u"0",    u"仿宋_GB2312",   u"",     u"0.0",  u"1.0", u"",       u"1.0",
      u"0.0",  u"-1",   u"",     u"",     u"",     u"宋体", u"0",     u"0",
      u"26",   u"3.5",  u"4"};
  for (std::size_t k = 0; k < params::PageRecord::kFieldCount; ++k) page.Field(k) = fields[k];
  return page;
}

LayoutFixture::LayoutFixture(automation::HostKind kind)
    : host(kind),
      processor(testsupport::ProfileOf(kind)),
      document(processor.OpenDocument(docfixture::Paragraphs("民事判决书|原告张三。"))) {}

AutomationObject LayoutFixture::Collection(Story story) const {
  const auto sections = document.Get<AutomationObject>(automation::disp::document::Sections);
  const auto section = sections.Call<AutomationObject>(automation::disp::sections::Item, {Variant::I4(1)});
  return section.Get<AutomationObject>(story == Story::Header ? automation::disp::section::Headers
                                                              : automation::disp::section::Footers);
}

AutomationObject LayoutFixture::Range(Story story, int index) const {
  const auto item = Collection(story).Call<AutomationObject>(automation::disp::headersFooters::Item, {Variant::I4(index)});
  return item.Get<AutomationObject>(automation::disp::headerFooter::Range);
}

docmodel::HeaderFooterSnapshot LayoutFixture::Snapshot(Story story, int index) const {
  return story == Story::Header ? View().Header(index) : View().Footer(index);
}

void LayoutFixture::Seed(Story story, int index, std::u16string text) const {
  const auto range = Range(story, index);
  range.Put(automation::disp::range::Text, Variant::Text(std::move(text)));
  const auto format = range.Get<AutomationObject>(automation::disp::range::ParagraphFormat);
  const auto borders = format.Get<AutomationObject>(automation::disp::paragraphFormat::Borders);
  borders.Call<AutomationObject>(automation::disp::borders::Item, {Variant::I4(automation::disp::borders::Bottom)})
      .Put(automation::disp::border::LineStyle, Variant::I4(1));
}

void ExpectObjectsReleased(docmodel::CallJournal& journal, long liveBefore) {
  journal.Clear();
  EXPECT_EQ(automation::Dispatch::LiveObjects(), liveBefore) << "objects obtained on the way were not released";
}

std::vector<std::pair<automation::DispId, automation::InvokeKind>> CallsOn(const docmodel::CallJournal& journal,
                                                                           std::u16string_view object) {
  std::vector<std::pair<automation::DispId, automation::InvokeKind>> calls;
  for (const auto& call : journal.Calls()) {
    if (call.object == object) calls.emplace_back(call.id, call.kind);
  }
  return calls;
}

}  // namespace pagelayout::test
