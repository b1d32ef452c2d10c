// quorin-format end to end, in-process, as the tool runs: read the .docx, classify the paragraphs,
// format them through the control in docmodel, write the .docx (and, in the "WithPreview" runs,
// the preview); generated judgments of 1,000, 10,000 and 100,000 paragraphs, so that cache
// effects at the small size do not hide a cost that grows faster than the document. Freeing the
// formatted document is outside the timed region, as it is outside a user's wait.
//
// Counters: "calls_per_paragraph", the automation calls the control made into the word processor
// per paragraph (on Word each is a round trip into another process, the Word path's real cost);
// "pages"; "peak_MiB", the process's peak resident memory so far (ru_maxrss: run one size alone
// with --benchmark_filter to read the peak of that size).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "docmodel/docx/PackageCheck.h"
#include "docmodel/docx/WordFile.h"
#include "docmodel/objects/PageCounting.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/FormatJob.h"
#include "tools/quorin-format/ParagraphTexts.h"
#include "tools/quorin-format/Preview.h"
#include "tools/quorin-format/SegmentPlan.h"

namespace {

namespace fs = std::filesystem;

double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// `count` paragraphs in all: the sample's head and parties, body paragraphs taken in turn from its
// body, its closing block (100,000 is the most docmodel opens).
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
  for (std::size_t i = 0; document.size() + closing.size() < count; ++i) document.push_back(body[i % body.size()]);
  document.insert(document.end(), closing.begin(), closing.end());
  return document;
}

// A scratch folder of this process, removed at exit.
class ScratchFolder {
 public:
  ScratchFolder() : path_(fs::temp_directory_path() / ("quorin-format-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

// The generated judgment of `count` paragraphs as an unformatted Word file, written once.
std::string GeneratedWordFile(std::size_t count) {
  const std::string path = Scratch().File("judgment-" + std::to_string(count) + ".docx");
  if (!fs::exists(path)) {
    docmodel::DocumentContent content;
    for (auto& text : GeneratedJudgment(count)) content.paragraphs.push_back({std::move(text), {}, {}, {}, 0});
    docmodel::docx::WriteWordFile(path, content);
  }
  return path;
}

struct RunOutcome {
  std::size_t paragraphs = 0;
  std::size_t calls = 0;
  int pages = 0;
};

void DocxToDocx(benchmark::State& state, bool preview) {
  const std::string input = GeneratedWordFile(static_cast<std::size_t>(state.range(0)));
  const std::string output = Scratch().File("formatted.docx"), previewDir = Scratch().File("preview");
  const tools::RunParameters parameters = tools::ReadRunParameters({}, {}, {});
  RunOutcome outcome;
  for (auto _ : state) {
    std::optional<tools::FormattedDocument> formatted = [&] {
      docmodel::docx::WordFile source = tools::ReadDocument(input);
      const std::size_t count = source.content.paragraphs.size();
      std::u16string seginfo;
      {
        std::vector<std::u16string> paragraphs;
        paragraphs.reserve(source.content.paragraphs.size());
        for (const auto& paragraph : source.content.paragraphs) paragraphs.push_back(paragraph.text);
        seginfo = tools::PlanSegments(paragraphs, std::nullopt, parameters.otherinfo).seginfo;
      }
      auto result = tools::FormatDocument(std::move(source.content), std::move(seginfo), parameters,
                                          docmodel::HostProfile::Word);
      // As the tool delivers: the page count, or the preview, on threads of their own while the
      // Word file is written.
      const docmodel::DocumentView view = result.wordProcessor->View(result.document);
      std::optional<docmodel::PageCounting> counting;
      std::optional<tools::PreviewWriting> previewWriting;
      if (preview)
        previewWriting.emplace(previewDir, view, u"");
      else
        counting.emplace(view);
      tools::SaveDocument(output, *result.wordProcessor, result.document, &source);
      if (previewWriting) previewWriting->Finish().Commit();
      outcome = {count, result.wordProcessor->Faults().CallsSeen(), counting ? counting->Pages() : view.PageCount()};
      return result;
    }();
    state.PauseTiming();
    formatted.reset();  // the document before its word processor
    state.ResumeTiming();
  }
  state.counters["paragraphs"] = static_cast<double>(outcome.paragraphs);
  state.counters["calls_per_paragraph"] = static_cast<double>(outcome.calls) / static_cast<double>(outcome.paragraphs);
  state.counters["pages"] = outcome.pages;
  state.counters["peak_MiB"] = PeakMemoryMiB();
}

void BM_DocxToDocx(benchmark::State& state) { DocxToDocx(state, false); }
void BM_DocxToDocxWithPreview(benchmark::State& state) { DocxToDocx(state, true); }
BENCHMARK(BM_DocxToDocx)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocxToDocxWithPreview)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The Word file alone: a formatted judgment read and written back, its package kept (what a run
// spends on the file, without the formatting between).
void BM_ReadWriteFormattedDocx(benchmark::State& state) {
  const std::string input = GeneratedWordFile(static_cast<std::size_t>(state.range(0)));
  const std::string formattedPath = Scratch().File("formatted-" + std::to_string(state.range(0)) + ".docx");
  const std::string output = Scratch().File("rewritten.docx");
  {
    docmodel::docx::WordFile source = tools::ReadDocument(input);
    std::vector<std::u16string> paragraphs;
    for (const auto& paragraph : source.content.paragraphs) paragraphs.push_back(paragraph.text);
    const tools::RunParameters parameters = tools::ReadRunParameters({}, {}, {});
    auto seginfo = tools::PlanSegments(paragraphs, std::nullopt, parameters.otherinfo).seginfo;
    auto result = tools::FormatDocument(std::move(source.content), std::move(seginfo), parameters,
                                        docmodel::HostProfile::Word);
    tools::SaveDocument(formattedPath, *result.wordProcessor, result.document, &source);
  }
  for (auto _ : state) {
    const docmodel::docx::WordFile file = docmodel::docx::ReadWordFile(formattedPath);
    docmodel::docx::WriteWordFile(output, file.content, &file);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(formattedPath));
}
BENCHMARK(BM_ReadWriteFormattedDocx)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The check every Word file written passes before it goes out (its share of the write above): the
// formatted judgment's parts scanned once as a stream, its relationships and content types.
void BM_CheckWrittenPackage(benchmark::State& state) {
  const std::string formattedPath = Scratch().File("formatted-" + std::to_string(state.range(0)) + ".docx");
  if (!fs::exists(formattedPath)) {
    state.SkipWithError("run BM_ReadWriteFormattedDocx first: it writes the formatted file");
    return;
  }
  const docmodel::docx::Parts parts = docmodel::docx::ReadPackage(formattedPath);
  docmodel::docx::PartsToWrite toWrite;
  std::size_t bytes = 0;
  for (const auto& [name, part] : parts) {
    toWrite.emplace(name, docmodel::docx::PartToWrite{part});
    bytes += part.size();
  }
  for (auto _ : state) docmodel::docx::CheckPackage(toWrite);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CheckWrittenPackage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The paragraphs opened in docmodel and the control's run on them (SetWordStyle through its
// dispatch entry): the real mix of automation calls, as the Word path makes them.
void BM_ControlRun(benchmark::State& state) {
  const auto paragraphs = GeneratedJudgment(static_cast<std::size_t>(state.range(0)));
  const tools::RunParameters parameters = tools::ReadRunParameters({}, {}, {});
  const auto plan = tools::PlanSegments(paragraphs, std::nullopt, parameters.otherinfo);
  std::size_t calls = 0;
  for (auto _ : state) {
    std::optional<tools::FormattedDocument> formatted =
        tools::FormatDocument(paragraphs, plan.seginfo, parameters, docmodel::HostProfile::Word);
    calls = formatted->wordProcessor->Faults().CallsSeen();
    state.PauseTiming();
    formatted.reset();  // the document before its word processor
    state.ResumeTiming();
  }
  state.counters["calls_per_paragraph"] = static_cast<double>(calls) / static_cast<double>(paragraphs.size());
}
BENCHMARK(BM_ControlRun)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The tool's own share of a run: building the segment list.
void BM_ClassifyGenerated(benchmark::State& state) {
  const auto paragraphs = GeneratedJudgment(static_cast<std::size_t>(state.range(0)));
  const tools::RunParameters parameters = tools::ReadRunParameters({}, {}, {});
  for (auto _ : state) benchmark::DoNotOptimize(tools::PlanSegments(paragraphs, std::nullopt, parameters.otherinfo));
  state.counters["paragraphs"] = static_cast<double>(paragraphs.size());
}
BENCHMARK(BM_ClassifyGenerated)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);


// What checking the close page decisions costs: the whole job (plan, run, decisions) with the
// blank-page note and the fitting configured, with the check (two more runs, the deciding page
// given one line more and one line less of room) and without it (the run alone, its decisions
// read). Sizes of a judgment (the sample, 56 paragraphs) and beyond.
void FormatJobWithFitting(benchmark::State& state, bool check) {
  docmodel::docx::WordFile source;
  for (auto& text : GeneratedJudgment(static_cast<std::size_t>(state.range(0)))) source.content.paragraphs.push_back({.text = std::move(text)});
  const tools::RunParameters parameters =
      tools::ReadRunParameters({}, {}, std::string(QUORIN_EXAMPLES_DIR) + "/otherinfo-fit.txt");
  std::size_t close = 0;
  for (auto _ : state) {
    if (check) {
      std::optional<tools::FormatJob> job = tools::RunFormatJob(source, std::nullopt, parameters, docmodel::HostProfile::Word);
      close = job->summary.closeDecisions.size();
      state.PauseTiming();
      job.reset();
      state.ResumeTiming();
      continue;
    }
    const auto plan = tools::PlanSegments(tools::ParagraphTexts(source.content), std::nullopt, parameters.otherinfo);
    std::optional<tools::FormattedDocument> formatted =
        tools::FormatDocument(source.content, plan.seginfo, parameters, docmodel::HostProfile::Word);
    benchmark::DoNotOptimize(tools::PageDecisionsOf(formatted->wordProcessor->View(formatted->document), parameters, plan));
    state.PauseTiming();
    formatted.reset();  // the document before its word processor
    state.ResumeTiming();
  }
  state.counters["close_decisions"] = static_cast<double>(close);
}
void BM_FormatJobWithFitting(benchmark::State& state) { FormatJobWithFitting(state, false); }
void BM_FormatJobWithFittingChecked(benchmark::State& state) { FormatJobWithFitting(state, true); }
BENCHMARK(BM_FormatJobWithFitting)->Arg(56)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatJobWithFittingChecked)->Arg(56)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
