// The body engine's steps in run order over a long judgment held by docmodel: purge, preparation
// (every tenth paragraph rewritten, every fiftieth removed), the placement rules, the segment
// styles with the built-in default style list, the last-page tightening (Primary) and the
// blank-page note, both aimed at the judges after the body. The 10,000-paragraph run should take about ten
// times the 1,000-paragraph run.

#include <benchmark/benchmark.h>

#include <string>

#include "docmodel/objects/WordProcessor.h"
#include "engine/ApplyPlacementRules.h"
#include "engine/ApplySegmentStyles.h"
#include "engine/InsertBlankPageNote.h"
#include "engine/PrepareSegmentParagraphs.h"
#include "engine/PurgePrefixedItems.h"
#include "engine/TightenLastPage.h"
#include "params/BuiltinParameters.h"
#include "params/ParsePlacementRules.h"
#include "params/ParseSegmentList.h"
#include "params/ParseStyleList.h"

namespace {

using automation::HostKind;

std::u16string Number(int value) {
  const auto text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

// Opening, body paragraphs, then the closing block.
params::SegmentTable Judgment(int paragraphs, std::vector<std::u16string>& texts) {
  params::SegmentTable table;
  auto add = [&](std::u16string kind, std::u16string variant, std::u16string text, std::u16string target) {
    const std::u16string index = Number(static_cast<int>(table.size()));
    params::SegmentRecord record{index, text, kind, target, variant, u"", u""};
    const std::u16string name = params::BookmarkNameOf(record);
    record.bookmarkName = name;
    texts.push_back(text);
    table.Add(static_cast<int>(table.size()), record);
  };
  add(u"CourtName", u"1", u"某某市某某区人民法院", u"某某市某某区人民法院");
  add(u"WritName", u"1", u"民事判决书", u"民事判决书");
  add(u"CaseNum", u"1", u"（2026）某0101民初100号", u"（2026）某0101民初100号");
  const std::u16string body = u"本院认为，被告的行为已构成违约，原告的诉讼请求成立，依法应予支持。";
  for (int i = 0; i < paragraphs - 8; ++i) {
    const std::u16string target = i % 50 == 49 ? u"" : i % 10 == 9 ? u"　　" + body : body;
    add(u"WritContent", u"0", body, target);
  }
  add(u"Judge", u"1", u"审判长　张某", u"审判长　张某");
  add(u"Judge", u"1", u"审判员　李某", u"审判员　李某");
  add(u"Date", u"1", u"二〇二六年一月一日", u"二〇二六年一月一日");
  add(u"Clerk", u"1", u"书记员　王某", u"书记员　王某");
  add(u"Attach", u"1", u"附：相关法律条文", u"附：相关法律条文");
  return table;
}

void EngineSteps(benchmark::State& state, HostKind host) {
  params::StyleTable styles;
  params::ParseStyleList(params::DefaultStyleList(), styles);
  params::PlacementSettings placement;
  params::ParsePlacementRules(params::SamplePlacementRules() + u"WritContent|Last;Judge|Last;（此页无正文）"
                                  u"▲60_70.9|60_70.9|80_87.9|80_87.9|Judge|20_26|0;WritContent|Last;Judge|Last",
                              placement);
  for (auto _ : state) {
    state.PauseTiming();
    docmodel::WordProcessor word(host == HostKind::Primary ? docmodel::HostProfile::Word : docmodel::HostProfile::Wps);
    word.Journal().SetRecording(false);
    std::vector<std::u16string> texts;
    const auto segments = Judgment(static_cast<int>(state.range(0)), texts);
    const auto document = word.OpenDocument(texts);
    state.ResumeTiming();

    engine::PurgePrefixedItems(host, document);
    engine::PrepareSegmentParagraphs(host, document, segments);
    engine::ApplyPlacementRules(host, document, segments, placement);
    engine::ApplySegmentStyles(host, document, styles);
    if (host == HostKind::Primary) engine::TightenLastPage(host, document, segments, placement.fitSettings);
    engine::InsertBlankPageNote(host, document, segments, placement.blankPageNote);
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(EngineSteps, Primary, HostKind::Primary)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EngineSteps, Fallback, HostKind::Fallback)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
