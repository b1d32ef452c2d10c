// Formatted documents per second three ways, over the same 32 documents (the four bundled
// samples, eight times each), each formatted from its text and answered as docmodel's dump:
//   Batch/jobs:N         one quorin-format batch in-process, N jobs
//   Service/clients:N    the HTTP service on loopback, N clients on connections of their own
//   ProcessPerFile/at:N  one quorin-format process per file, N processes at a time
// Read items_per_second; wall-clock time throughout.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "tools/quorin-format/Batch.h"
#include "tools/quorin-format/ScratchFolder.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/service/HttpService.h"

extern char** environ;

namespace {

constexpr int kCopies = 8;

struct Corpus {
  tools::ScratchFolder folder;
  std::vector<std::string> paths;
  std::vector<std::string> texts;

  Corpus() {
    for (int copy = 0; copy < kCopies; ++copy)
      for (const char* sample : {"civil-judgment.txt", "appellate-judgment.txt", "ruling.txt", "mediation.txt"}) {
        const std::string text = tools::ReadTextFile(std::string(QUORIN_EXAMPLES_DIR) + "/" + sample);
        const auto path = folder.Path() / (std::to_string(copy) + "-" + sample);
        std::ofstream(path, std::ios::binary) << text;
        paths.push_back(path.string());
        texts.push_back(text);
      }
    std::filesystem::create_directory(folder.Path() / "out");
  }
  std::string Output(std::size_t i) const {
    return (folder.Path() / "out" / std::filesystem::path(paths[i]).filename()).string();
  }
};

const Corpus& Documents() {
  static const Corpus corpus;
  return corpus;
}

void Batch(benchmark::State& state) {
  const Corpus& corpus = Documents();
  std::vector<tools::BatchItem> items;
  for (std::size_t i = 0; i < corpus.paths.size(); ++i) items.push_back({corpus.paths[i], corpus.Output(i), tools::OutputFormatOf(corpus.Output(i)), false});
  tools::BatchSettings settings;
  settings.parameters = tools::ReadRunParameters({}, {}, {});
  settings.jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto records = tools::RunBatch(items, settings);
    if (tools::ExitStatusOf(records) != 0) state.SkipWithError("a file failed");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}
BENCHMARK(Batch)->ArgName("jobs")->Arg(1)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

void Service(benchmark::State& state) {
  const Corpus& corpus = Documents();
  service::HttpService http(service::ServiceLimits{});
  const int port = http.Bind("127.0.0.1", 0);
  std::thread serving([&] { http.Serve(); });
  const int clients = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<httplib::Client>> connections;
  for (int i = 0; i < clients; ++i) {
    connections.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
    connections.back()->set_keep_alive(true);
    connections.back()->set_tcp_nodelay(true);  // as curl and browsers do
  }
  std::atomic<bool> failed{false};
  for (auto _ : state) {
    std::atomic<std::size_t> next{0};
    std::vector<std::jthread> threads;
    for (int c = 0; c < clients; ++c)
      threads.emplace_back([&, c] {
        for (std::size_t i = next++; i < corpus.texts.size(); i = next++) {
          const httplib::MultipartFormDataItems form = {{"file", corpus.texts[i], "judgment.txt", "text/plain"},
                                                        {"output", "dump", "", ""}};
          const auto answer = connections[c]->Post("/format", form);
          if (!answer || answer->status != 200) failed = true;
        }
      });
  }
  if (failed) state.SkipWithError("a request failed");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus.texts.size()));
  connections.clear();
  http.Stop();
  serving.join();
}
BENCHMARK(Service)->ArgName("clients")->Arg(1)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

pid_t StartTool(const std::string& input, const std::string& output) {
  std::vector<std::string> arguments = {QUORIN_FORMAT_BINARY, input, "-o", output};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

void ProcessPerFile(benchmark::State& state) {
  const Corpus& corpus = Documents();
  const std::size_t atOnce = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    std::size_t started = 0, running = 0;
    bool failed = false;
    while (started < corpus.paths.size() || running > 0) {
      while (running < atOnce && started < corpus.paths.size()) {
        failed |= StartTool(corpus.paths[started], corpus.Output(started)) < 0;
        ++started;
        ++running;
      }
      int status = 0;
      if (::wait(&status) > 0) failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
      --running;
    }
    if (failed) state.SkipWithError("a process failed");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus.paths.size()));
}
BENCHMARK(ProcessPerFile)->ArgName("at")->Arg(1)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
