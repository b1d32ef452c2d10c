// Parsing cost of the parameter strings: the full built-in set as one run parses it, and segment
// lists of 2,000 and 20,000 records, whose time per record should stay flat.

#include <benchmark/benchmark.h>

#include "params/BuiltinParameters.h"
#include "params/ParsePageParameters.h"
#include "params/ParsePlacementRules.h"
#include "params/ParseSegmentList.h"
#include "params/ParseStyleList.h"
#include "params/TextConventions.h"

namespace {

// `count` records in the shape of the sample: its 45 records repeated, renumbered from 0.
std::u16string SegmentList(std::size_t count) {
  const std::vector<std::u16string> sample = params::SplitText(params::SampleSegmentList(), params::RecordSeparator);
  std::u16string list;
  for (std::size_t k = 0; k < count; ++k) {
    const std::u16string& record = sample[k % sample.size()];
    if (k > 0) list += params::RecordSeparator;
    list += params::DecimalText(static_cast<std::int64_t>(k));
    list += record.substr(record.find(params::FieldSeparator));
  }
  return list;
}

void BM_ParseBuiltinParameters(benchmark::State& state) {
  std::size_t bytes = 0;
  for (const std::u16string* text : {&params::SampleSegmentList(), &params::DefaultStyleList(),
                                     &params::DefaultPageList(), &params::SamplePlacementRules()})
    bytes += text->size() * sizeof(char16_t);
  for (auto _ : state) {
    params::SegmentTable segments;
    params::StyleTable styles;
    params::PageRecord page;
    params::PlacementSettings placement;
    params::ParseSegmentList(params::SampleSegmentList(), segments);
    params::ParseStyleList(params::DefaultStyleList(), styles);
    params::ParsePageParameters(params::DefaultPageList(), page);
    params::ParsePlacementRules(params::SamplePlacementRules(), placement);
    benchmark::DoNotOptimize(segments);
    benchmark::DoNotOptimize(styles);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseBuiltinParameters);

void BM_ParseSegmentList(benchmark::State& state) {
  const std::u16string list = SegmentList(static_cast<std::size_t>(state.range(0)));
  params::SegmentTable table;
  for (auto _ : state) {
    params::ParseSegmentList(list, table);
    benchmark::DoNotOptimize(table);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * list.size() * sizeof(char16_t)));
}
BENCHMARK(BM_ParseSegmentList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
