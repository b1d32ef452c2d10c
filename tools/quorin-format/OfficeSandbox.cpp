#include "tools/quorin-format/OfficeSandbox.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>

#include "tools/quorin-format/ToolError.h"

extern char** environ;

namespace tools {
namespace {

namespace fs = std::filesystem;

// registrymodifications.xcu, the file where a profile keeps its changed settings.
constexpr std::string_view kSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Writer/Content/Update"><prop oor:name="Link" oor:op="fuse"><value>2</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Content/Update"><prop oor:name="Link" oor:op="fuse"><value>2</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="BlockUntrustedRefererLinks" oor:op="fuse"><value>true</value></prop></item>
</oor:items>
)";

// The unshare program of util-linux, with the options that give a namespace of its own.
std::optional<std::vector<std::string>> Unshare() {
  for (const char* program : {"/usr/bin/unshare", "/bin/unshare"})
    if (::access(program, X_OK) == 0) {
      if (::geteuid() == 0) return std::vector<std::string>{program, "--net", "--"};
      return std::vector<std::string>{program, "--map-root-user", "--net", "--"};
    }
  return std::nullopt;
}

// Whether `command` runs and exits 0, its output into /dev/null.
bool Succeeds(std::vector<std::string> command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  std::vector<char*> argv;
  for (auto& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The prefix that runs a command without network, or none where the system forbids namespaces.
const std::vector<std::string>& NamespacePrefix() {
  static const std::vector<std::string> prefix = [] {
    const auto unshare = Unshare();
    if (!unshare) return std::vector<std::string>{};
    std::vector<std::string> trial = *unshare;
    trial.push_back("true");
    return Succeeds(trial) ? *unshare : std::vector<std::string>{};
  }();
  return prefix;
}

}  // namespace

void WriteOfficeSettings(const fs::path& profile) {
  const fs::path user = profile / "user";
  std::error_code error;
  fs::create_directories(user, error);
  std::ofstream out(user / "registrymodifications.xcu", std::ios::binary | std::ios::trunc);
  if (!(out << kSettings) || !(out.close(), out))
    throw BadInput("cannot prepare LibreOffice's settings in " + user.string());
}

std::vector<std::string> WithoutNetwork(std::vector<std::string> command) {
  if (const char* network = std::getenv("QUORIN_SOFFICE_NETWORK"); network && std::string_view(network) == "shared") return command;
  std::vector<std::string> prefixed = NamespacePrefix();
  if (prefixed.empty()) return command;
  prefixed.insert(prefixed.end(), command.begin(), command.end());
  return prefixed;
}

}  // namespace tools
