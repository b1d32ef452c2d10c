// quorin-format end to end, in-process: classify the paragraphs, format them through the control
// in docmodel, and dump the result; the bundled long sample and generated judgments of 1,000 and
// 10,000 paragraphs. Reports the process's peak resident memory so far (ru_maxrss); run one size
// at a time (--benchmark_filter) to read the peak of that size alone.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/SegmentPlan.h"

namespace {

double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The sample's head and parties, `count` body paragraphs taken in turn from its body, its closing block.
std::vector<std::u16string> GeneratedJudgment(std::size_t count) {
  const auto sample = tools::LoadDocument(std::string(QUORIN_EXAMPLES_DIR) + "/civil-judgment.txt");
  const auto segments = tools::ClassifySegments(sample);
  std::vector<std::u16string> head, body, closing;
  for (std::size_t i = 0; i < sample.size(); ++i) {
    const auto& kind = segments[i].kind;
    if (kind == u"WritContent")
      body.push_back(sample[i]);
    else if (body.empty())
      head.push_back(sample[i]);
    else if (kind != u"Attach")
      closing.push_back(sample[i]);
  }
  std::vector<std::u16string> document = head;
  for (std::size_t i = 0; document.size() - head.size() < count; ++i) document.push_back(body[i % body.size()]);
  document.insert(document.end(), closing.begin(), closing.end());
  return document;
}

void FormatEndToEnd(benchmark::State& state, const std::vector<std::u16string>& paragraphs) {
  const tools::RunParameters parameters = tools::ReadRunParameters({}, {}, {});
  int pages = 0;
  for (auto _ : state) {
    const auto plan = tools::PlanSegments(paragraphs, std::nullopt);
    const auto formatted = tools::FormatDocument(paragraphs, plan.seginfo, parameters, docmodel::HostProfile::Word);
    benchmark::DoNotOptimize(formatted.wordProcessor->Dump(formatted.document));
    pages = formatted.wordProcessor->View(formatted.document).PageCount();
  }
  state.counters["paragraphs"] = static_cast<double>(paragraphs.size());
  state.counters["pages"] = pages;
  state.counters["peak_MiB"] = PeakMemoryMiB();
}

void BM_FormatBundledSample(benchmark::State& state) {
  FormatEndToEnd(state, tools::LoadDocument(std::string(QUORIN_EXAMPLES_DIR) + "/civil-judgment.txt"));
}
BENCHMARK(BM_FormatBundledSample)->Unit(benchmark::kMillisecond);

void BM_FormatGenerated(benchmark::State& state) {
  FormatEndToEnd(state, GeneratedJudgment(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_FormatGenerated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The tool's own share of a run: building the segment list.
void BM_ClassifyGenerated(benchmark::State& state) {
  const auto paragraphs = GeneratedJudgment(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tools::PlanSegments(paragraphs, std::nullopt));
  state.counters["paragraphs"] = static_cast<double>(paragraphs.size());
}
BENCHMARK(BM_ClassifyGenerated)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
