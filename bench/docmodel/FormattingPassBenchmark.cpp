// A formatting pass over a long document as the engine makes it, call by call: per paragraph
// (last to first) Paragraphs.Item, Range, Format.Reset, a Text put and Bookmarks.Add; then per
// bookmark (first to last, so in alphabetical order of their names) Bookmarks.Item, Range and a
// Style put, and in the "WithBlankParagraphs" runs an empty paragraph inserted before and after
// the segment; then a page count. The 10,000-paragraph run should take about ten times the
// 1,000-paragraph run.

#include <benchmark/benchmark.h>

#include <string>

#include "docmodel/WordProcessor.h"

namespace {

using automation::AutomationObject;
using automation::Variant;

std::vector<std::u16string> Judgment(int paragraphs) {
  std::vector<std::u16string> texts;
  for (int i = 0; i < paragraphs; ++i)
    texts.push_back(u"本院认为，被告人的行为已构成犯罪，公诉机关指控的罪名成立，依法应予惩处。第" +
                    std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) + u"段");
  return texts;
}

void FormattingPass(benchmark::State& state, bool journal, bool blankParagraphs) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    docmodel::WordProcessor word;
    word.Journal().SetRecording(journal);
    const auto document = word.OpenDocument(Judgment(count));
    const auto styles = document.Get<AutomationObject>(0x16);
    styles.Call(0x64, {Variant::Text(u"quorinWritContent0"), Variant::ByRef(Variant::Int(1))});
    state.ResumeTiming();

    const auto paragraphs = document.Get<AutomationObject>(0x10);
    const auto bookmarks = document.Get<AutomationObject>(0x04);
    for (int n = count; n >= 1; --n) {
      const auto paragraph = paragraphs.Call<AutomationObject>(0, {Variant::I4(n)});
      auto range = paragraph.Get<AutomationObject>(0x00);
      const auto format = paragraph.Get<AutomationObject>(0x44E);
      format.Call(0x138);
      format.Put(0x67, Variant::I4(0));
      format.Put(0x68, Variant::I4(0));
      range = paragraph.Get<AutomationObject>(0x00);
      const int start = range.Get<int>(0x03), end = range.Get<int>(0x04);
      document.Call<AutomationObject>(0x7D0, {Variant::ByRef(Variant::I4(start)), Variant::ByRef(Variant::I4(end - 1))})
          .Put(0x00, Variant::Text(u"　　本院认为，被告人的行为已构成犯罪，依法应予惩处。"));
      const std::string number = std::to_string(n);
      bookmarks.Call(0x05, {Variant::Text(u"quorin" + std::u16string(number.begin(), number.end()) + u"_WritContent_0_"),
                            Variant::ByRef(range.AsArgument())});
    }
    const int marks = bookmarks.Get<int>(0x02);
    for (int i = 1; i <= marks; ++i) {
      document.Call(0xFE);
      const auto range = bookmarks.Call<AutomationObject>(0, {Variant::ByRef(Variant::I4(i))}).Get<AutomationObject>(0x01);
      range.Put(0x97, Variant::Text(u"quorinWritContent0"));
      if (blankParagraphs) {
        range.Call(0x66, {Variant::Text(u"\r")});
        range.Call(0x68, {Variant::Text(u"\r")});
      }
    }
    benchmark::DoNotOptimize(document.Call<int>(0x76, {Variant::I4(2), Variant::ByRef(Variant::I4(0))}));
  }
  state.SetComplexityN(count);
}

void BM_FormattingPass(benchmark::State& state) { FormattingPass(state, false, false); }
void BM_FormattingPassJournalled(benchmark::State& state) { FormattingPass(state, true, false); }
void BM_FormattingPassWithBlankParagraphs(benchmark::State& state) { FormattingPass(state, false, true); }

BENCHMARK(BM_FormattingPass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormattingPassJournalled)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormattingPassWithBlankParagraphs)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
