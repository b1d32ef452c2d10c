// Pagination of judgment-like documents of 1,000 and 10,000 paragraphs: body paragraphs of
// Chinese text with digits and Latin names, headings kept with their next paragraph, a closing
// block kept together, on an A4 page with the line grid.

#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "docmodel/layout/Pagination.h"

namespace {

const std::u16string kSentence = u"本院认为，被告人张某于2019年3月在某市某区以非法占有为目的，骗取他人财物共计人民币12,000元，"
                                 u"数额较大，其行为已构成诈骗罪（Article 266）。";

// The paragraphs' texts go into `texts`, which the input views.
docmodel::LayoutInput Judgment(int paragraphs, std::deque<std::u16string>& texts) {
  docmodel::LayoutInput input;
  input.page.layoutMode = 2;
  input.page.linesPage = 28;
  unsigned state = 12345;
  auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
  int start = 0;
  for (int i = 0; i < paragraphs; ++i) {
    docmodel::LayoutParagraph paragraph;
    const bool heading = i % 25 == 0;
    const bool closing = i % 100 >= 96;
    const std::size_t length = heading || closing ? 8 + next() % 12 : 40 + next() % 360;
    std::u16string& text = texts.emplace_back();
    for (std::size_t k = 0; k < length; ++k) text += kSentence[(k + i) % kSentence.size()];
    paragraph.text = text;
    const float size = heading ? 16.0f : 15.0f;
    const int head = static_cast<int>(std::min<std::size_t>(length, 4));
    paragraph.runs = {{head, size}, {static_cast<int>(length) - head, 15.0f}, {1, 15.0f}};
    paragraph.format.characterUnitFirstLineIndent = heading ? 0 : 2;
    paragraph.format.alignment = heading ? 1 : 3;
    paragraph.format.keepWithNext = heading || closing ? -1 : 0;
    paragraph.format.keepTogether = closing ? -1 : 0;
    paragraph.format.lineSpacingRule = 4;
    paragraph.format.lineSpacing = 28;
    paragraph.start = start;
    start += static_cast<int>(length) + 1;
    input.paragraphs.push_back(std::move(paragraph));
  }
  return input;
}

void BM_Paginate(benchmark::State& state) {
  std::deque<std::u16string> texts;
  const docmodel::LayoutInput input = Judgment(static_cast<int>(state.range(0)), texts);
  std::size_t characters = 0;
  for (const auto& paragraph : input.paragraphs) characters += paragraph.text.size() + 1;
  std::size_t pages = 0;
  for (auto _ : state) {
    const docmodel::PageLayout layout = docmodel::Paginate(input);
    pages = layout.pages.size();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * characters));
}

// The closing line's page count: the same lines and pages, without the pages' lines.
void BM_CountPages(benchmark::State& state) {
  std::deque<std::u16string> texts;
  const docmodel::LayoutInput input = Judgment(static_cast<int>(state.range(0)), texts);
  for (auto _ : state) benchmark::DoNotOptimize(docmodel::CountPages(input));
}

// A single keep-with-next chain through the whole document must stay linear.
void BM_PaginateOneLongChain(benchmark::State& state) {
  std::deque<std::u16string> texts;
  docmodel::LayoutInput input = Judgment(static_cast<int>(state.range(0)), texts);
  for (auto& paragraph : input.paragraphs) paragraph.format.keepWithNext = -1;
  for (auto _ : state) benchmark::DoNotOptimize(docmodel::Paginate(input).pages.size());
}

BENCHMARK(BM_Paginate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaginateOneLongChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
