// The classifier alone: a judgment's paragraph texts to its segments (features of every line, the
// walk over the whole document), at 1,000, 10,000 and 100,000 paragraphs. The time per paragraph
// (items_per_second) should stay flat as the document grows: the walk is linear in the lines.
//
// Shapes: "Judgment", the sample's head, parties and closing around body paragraphs taken in turn
// from its body; "Parties", a party block that long (every line is read for roles and
// particulars); "OddLines", party and signature lines with a line that reads as nothing after
// each, so that every block is decided by the lines around it.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "tools/classifier/ClassifySegments.h"
#include "unicode/Utf.h"

namespace {

std::vector<std::u16string> Sample() {
  std::ifstream in(std::string(QUORIN_EXAMPLES_DIR) + "/civil-judgment.txt", std::ios::binary);
  std::vector<std::u16string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(unicode::FromUtf8(line));
  return lines;
}

// The sample cut into its head (with parties), body and closing by the classifier's own kinds.
struct Parts {
  std::vector<std::u16string> head, body, closing;
};

Parts SampleParts() {
  const auto sample = Sample();
  const auto segments = tools::ClassifySegments(sample);
  Parts parts;
  for (std::size_t i = 0; i < sample.size(); ++i) {
    const auto& kind = segments[i].kind;
    if (kind == u"WritContent")
      parts.body.push_back(sample[i]);
    else if (parts.body.empty())
      parts.head.push_back(sample[i]);
    else if (kind != u"Attach")
      parts.closing.push_back(sample[i]);
  }
  return parts;
}

std::vector<std::u16string> Document(std::size_t count, const std::vector<std::u16string>& middle) {
  const Parts parts = SampleParts();
  std::vector<std::u16string> document = parts.head;
  for (std::size_t i = 0; document.size() + parts.closing.size() < count; ++i) document.push_back(middle[i % middle.size()]);
  document.insert(document.end(), parts.closing.begin(), parts.closing.end());
  return document;
}

void Classify(benchmark::State& state, const std::vector<std::u16string>& paragraphs) {
  for (auto _ : state) benchmark::DoNotOptimize(tools::ClassifySegments(paragraphs));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paragraphs.size()));
}

void BM_ClassifyJudgment(benchmark::State& state) {
  Classify(state, Document(static_cast<std::size_t>(state.range(0)), SampleParts().body));
}

void BM_ClassifyParties(benchmark::State& state) {
  const std::vector<std::u16string> parties = {
      u"原告：甲某，男，1980年1月1日出生，汉族，住江川市临河区滨江路18号。",
      u"委托诉讼代理人：乙某，江川某某律师事务所律师。",
      u"被告：江川某某物流有限公司，住所地江川市临河区。",
      u"二被告共同委托诉讼代理人：丙某，江川某某律师事务所律师。",
  };
  Classify(state, Document(static_cast<std::size_t>(state.range(0)), parties));
}

void BM_ClassifyOddLines(benchmark::State& state) {
  const std::vector<std::u16string> odd = {
      u"原告：甲某，男，1980年1月1日出生，汉族，住江川市临河区。", u"Northwind Trading Limited",
      u"审判员　乙某", u"第三审判庭",
  };
  Classify(state, Document(static_cast<std::size_t>(state.range(0)), odd));
}

BENCHMARK(BM_ClassifyJudgment)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassifyParties)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassifyOddLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
