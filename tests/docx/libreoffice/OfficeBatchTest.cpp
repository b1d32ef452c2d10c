// A batch of old office files: LibreOffice starts once per group each way, not twice per file;
// a batch stopped by SIGINT or SIGTERM stops LibreOffice, reports what finished and what did not,
// and leaves nothing in the temporary folder; a single run stopped so writes nothing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "OfficeCommands.h"
#include "ToolRunner.h"

namespace {

using docxtest::FakeOffice;
using docxtest::ScopedEnvironment;
using tools::testing::Example;
using tools::testing::ReadFile;
using tools::testing::ScratchFolder;

constexpr char kCompoundFile[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// Waits up to 60 s for `path` to hold something.
bool AwaitFile(const std::string& path) {
  for (int i = 0; i < 600; ++i) {
    if (!ReadFile(path).empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

struct StoppedRun {
  int status = -1;
  std::string err;
};

// Runs the tool with `arguments` in `folder`, with folder/tmp as its temporary folder and a
// LibreOffice that never finishes (its child's pid in folder/started), and sends it `signal`
// once LibreOffice has started. The tool is started straight from the test: a shell would start
// it with SIGINT ignored, as it starts every job in the background.
StoppedRun RunStopped(const ScratchFolder& folder, const std::vector<std::string>& arguments, int signal) {
  std::filesystem::create_directories(folder.Path() / "tmp");
  const std::string fake = FakeOffice(folder, "sleep 60 & echo $! > '" + folder / "started" + "'; wait");
  std::vector<std::string> words = {QUORIN_FORMAT_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  const char* path = std::getenv("PATH");
  const std::vector<std::string> environment = {"PATH=" + std::string(path ? path : "/usr/bin:/bin"), "LANG=en_US.UTF-8",
                                                "TMPDIR=" + folder / "tmp", "QUORIN_SOFFICE=" + fake};
  std::vector<char*> argv, envp;
  for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  for (const auto& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const std::string here = folder.Path().string(), err = folder / "err.txt";
  const pid_t tool = ::fork();
  if (tool == 0) {  // only calls safe between fork and exec
    const int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), nothing = ::open("/dev/null", O_RDWR);
    if (::chdir(here.c_str()) != 0 || errors < 0 || nothing < 0) ::_exit(127);
    ::dup2(nothing, 0), ::dup2(nothing, 1), ::dup2(errors, 2);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  if (AwaitFile(folder / "started")) {
    EXPECT_EQ(::kill(tool, signal), 0);
  }
  int status = 0;
  for (int i = 0; i < 600 && ::waitpid(tool, &status, WNOHANG) == 0; ++i) {
    if (i == 599) ::kill(tool, SIGKILL), ::waitpid(tool, &status, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadFile(err)};
}

// LibreOffice's child outlived the tool.
bool ConversionStillRuns(const ScratchFolder& folder) {
  return std::system(("ps -o stat= -p " + ReadFile(folder / "started") + " | grep -q '^[^Z]'").c_str()) == 0;
}

TEST(OfficeBatch, LibreOfficeStartsOncePerGroupEachWay) {
  if (!docxtest::OnPath("soffice")) GTEST_SKIP() << "soffice is not installed (Debian: libreoffice-writer-nogui)";
  ScratchFolder folder;
  std::filesystem::create_directories(folder.Path() / "in");
  const char* const samples[] = {"ruling", "mediation", "civil-judgment", "appellate-judgment"};
  std::string words;
  for (const char* sample : samples) {
    ASSERT_EQ(folder.Run({Example(std::string(sample) + ".txt"), "-o", "in/" + std::string(sample) + ".docx"}).status, 0);
    words += " " + std::string(sample) + ".docx";
  }
  docxtest::Output("cd '" + folder.Path().string() + "/in' && soffice -env:UserInstallation=file://" + folder / "profile" +
                       " --headless --convert-to doc" + words + " && rm *.docx",
                   folder);
  const ScopedEnvironment office("QUORIN_SOFFICE", FakeOffice(folder, "echo call >> '" + folder / "calls" + "'; exec soffice \"$@\""));

  const auto run = folder.Run({"in", "-o", "out/", "--jobs", "1", "--report", "report.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(folder / "calls"), "call\ncall\n") << "one start to read the group, one to write it";
  for (const char* sample : samples) {
    const std::string output = ReadFile(folder / ("out/" + std::string(sample) + ".doc"));
    EXPECT_TRUE(output.starts_with(kCompoundFile)) << sample;
  }
  const auto report = nlohmann::json::parse(ReadFile(folder / "report.json"));
  ASSERT_EQ(report.size(), 4u);
  for (const auto& record : report) EXPECT_EQ(record["status"], "formatted") << record;
}

TEST(OfficeBatch, AStoppedBatchReportsWhatFinishedAndLeavesNoScratch) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
    SCOPED_TRACE(name);
    ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "in");
    folder.Write("in/a.txt", ReadFile(Example("ruling.txt")));
    for (const char* doc : {"in/b.doc", "in/c.doc", "in/d.doc"}) folder.Write(doc, std::string(kCompoundFile) + "old judgment");
    const StoppedRun run = RunStopped(folder, {"in", "-o", "out/", "--jobs", "1", "--report", "report.json"}, signal);
    EXPECT_EQ(run.status, 128 + signal) << run.err;
    const std::string& err = run.err;
    EXPECT_NE(err.find("formatted 1 of 4 files (3 not done)"), std::string::npos) << err;
    EXPECT_NE(err.find("stopped by " + name + ": 1 finished, 3 not done"), std::string::npos) << err;
    const auto report = nlohmann::json::parse(ReadFile(folder / "report.json"));
    ASSERT_EQ(report.size(), 4u);
    EXPECT_EQ(report[0]["status"], "formatted");
    for (int i = 1; i < 4; ++i) {
      EXPECT_EQ(report[i]["status"], "not done") << report[i];
      EXPECT_EQ(report[i]["error"], "not done: the batch was stopped by " + name) << report[i];
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "tmp")) << "scratch left behind";
    EXPECT_FALSE(ConversionStillRuns(folder));
  }
}

TEST(OfficeBatch, AStoppedSingleRunWritesNothing) {
  ScratchFolder folder;
  folder.Write("judgment.doc", std::string(kCompoundFile) + "old judgment");
  const StoppedRun run = RunStopped(folder, {"judgment.doc", "-o", "out.docx"}, SIGINT);
  EXPECT_EQ(run.status, 128 + SIGINT) << run.err;
  EXPECT_EQ(run.err, "quorin-format: stopped by SIGINT; nothing was written\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "out.docx"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "tmp")) << "scratch left behind";
  EXPECT_FALSE(ConversionStillRuns(folder));
}

}  // namespace
