// The cost of reading XML with our checks on top of pugixml: attributes on one element (the set
// that finds one given twice), elements of a namespace renamed to their conventional prefix, and
// a main part's worth of paragraphs. Each should grow in proportion to the input (Google
// Benchmark's complexity fit: O(N)).

#include <benchmark/benchmark.h>

#include <string>

#include "xml/ParseXml.h"

namespace {

constexpr char kMain[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr xml::Namespace kConventions[] = {{"w", kMain}};

std::string ManyAttributes(std::int64_t count) {
  std::string xml = "<a";
  for (std::int64_t i = 0; i < count; ++i) xml += " x" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  return xml + "/>";
}

// `count` paragraphs as Word writes them, their names under `prefix`.
std::string Paragraphs(std::int64_t count, const std::string& prefix) {
  const auto name = [&](const char* local) { return prefix + ":" + local; };
  const std::string paragraph = "<" + name("p") + "><" + name("pPr") + "><" + name("jc") + " " + name("val") + "=\"both\"/></" + name("pPr") +
                                "><" + name("r") + "><" + name("t") + ">本院认为，原告的诉讼请求于法有据</" + name("t") + "></" + name("r") + "></" +
                                name("p") + ">";
  std::string xml = "<" + name("document") + " xmlns:" + prefix + "=\"" + kMain + "\"><" + name("body") + ">";
  for (std::int64_t i = 0; i < count; ++i) xml += paragraph;
  return xml + "</" + name("body") + "></" + name("document") + ">";
}

void Read(benchmark::State& state, const std::string& xml) {
  for (auto _ : state) {
    const pugi::xml_document document = xml::ParseXml(xml, kConventions);
    benchmark::DoNotOptimize(document.document_element());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
  state.SetComplexityN(state.range(0));
}

void BM_AttributesOnOneElement(benchmark::State& state) { Read(state, ManyAttributes(state.range(0))); }
BENCHMARK(BM_AttributesOnOneElement)->RangeMultiplier(2)->Range(25'000, 200'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ParagraphsUnderW(benchmark::State& state) { Read(state, Paragraphs(state.range(0), "w")); }
BENCHMARK(BM_ParagraphsUnderW)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Every element renamed from ns0: to w:.
void BM_ParagraphsUnderAnotherPrefix(benchmark::State& state) { Read(state, Paragraphs(state.range(0), "ns0")); }
BENCHMARK(BM_ParagraphsUnderAnotherPrefix)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
