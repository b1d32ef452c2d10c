// `quorin-format serve` as a process: it says where it listens, answers, and stops cleanly on
// SIGTERM; its options are read or refused by name.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "tools/quorin-format/ToolError.h"
#include "tools/service/ServeCommand.h"

extern char** environ;

namespace service::testing {
namespace {

TEST(ServeCommand, ListensAnswersAndStopsOnSigterm) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::vector<std::string> arguments = {QUORIN_FORMAT_BINARY, "serve", "--listen", "127.0.0.1:0"};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  ASSERT_EQ(::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);

  std::string said;
  char c = 0;
  while (said.find('\n') == std::string::npos && ::read(pipe[0], &c, 1) == 1) said += c;
  std::smatch port;
  const bool listening = std::regex_search(said, port, std::regex(R"(serving on http://127\.0\.0\.1:(\d+)/)"));
  if (listening) {
    const auto health = httplib::Client("127.0.0.1", std::stoi(port[1])).Get("/health");
    EXPECT_TRUE(health && health->status == 200);
  }
  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(pipe[0]);
  ASSERT_TRUE(listening) << said;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// quorin-format starts the service's program from its own folder; without it there, serve fails
// naming the program it looked for.
TEST(ServeCommand, WithoutTheServiceProgramBesideItFailsNamingIt) {
  const std::filesystem::path folder =
      std::filesystem::path(QUORIN_FORMAT_BINARY).parent_path() / ("serve-alone-" + std::to_string(::getpid()));
  std::filesystem::create_directory(folder);
  const std::filesystem::path alone = folder / "quorin-format";
  std::filesystem::create_hard_link(QUORIN_FORMAT_BINARY, alone);
  const std::string command = alone.string() + " serve 2>&1";
  FILE* output = ::popen(command.c_str(), "r");
  ASSERT_NE(output, nullptr);
  std::string said;
  for (int c; (c = std::fgetc(output)) != EOF;) said += static_cast<char>(c);
  const int status = ::pclose(output);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(said, "quorin-format: serve: cannot start " + (folder / "quorin-format-serve").string() +
                      ": No such file or directory\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == tools::kExitRunFailed) << status;
}

TEST(ServeCommand, ReadsAndRefusesOptions) {
  const ServeOptions options = ParseServeOptions({"--listen=0.0.0.0:9000", "--max-body", "1000", "--time-limit", "5"});
  EXPECT_EQ(options.host, "0.0.0.0");
  EXPECT_EQ(options.port, 9000);
  EXPECT_EQ(options.limits.maxBodyBytes, 1000u);
  EXPECT_EQ(options.limits.timeLimit, std::chrono::seconds(5));
  const ServeOptions access = ParseServeOptions({"--allowed-host", "format.court.example", "--allowed-host=localhost", "--allowed-origin",
                                                 "https://cases.court.example", "--proxy", "10.0.0.1", "--header-time", "3"});
  EXPECT_EQ(access.limits.access.hosts, (std::set<std::string>{"format.court.example", "localhost"}));
  EXPECT_EQ(access.limits.access.origins, (std::set<std::string>{"https://cases.court.example"}));
  EXPECT_EQ(access.limits.connections.proxies, (std::set<std::string>{"10.0.0.1"}));
  EXPECT_EQ(access.limits.connections.headerTime, std::chrono::seconds(3));
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--listen", "8080"}, "--listen takes HOST:PORT (127.0.0.1:8080), not \"8080\""},
      {{"--listen", "localhost:70000"}, "--listen: port 70000 is beyond 65535"},
      {{"--max-paragraphs", "0"}, "--max-paragraphs takes a whole number from 1, not \"0\""},
      {{"--time-limit"}, "--time-limit needs a value (see serve --help)"},
      {{"--port", "1"}, "unknown option --port (see serve --help)"},
      {{"judgment.txt"}, "serve takes no INPUT, got \"judgment.txt\" (see serve --help)"},
  };
  for (const auto& c : cases) {
    try {
      ParseServeOptions(c.arguments);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const tools::BadInput& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace service::testing
