#include "tools/quorin-format/OfficeConversion.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "tools/quorin-format/Interruption.h"
#include "tools/quorin-format/OfficeLinks.h"
#include "tools/quorin-format/OfficeSandbox.h"
#include "tools/quorin-format/ToolError.h"

extern char** environ;

namespace tools {
namespace {

namespace fs = std::filesystem;

// A file URL for LibreOffice's -env:UserInstallation; every byte outside the unreserved set is
// escaped so that a temporary folder with spaces or non-ASCII names still works.
std::string FileUrl(const fs::path& folder) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : folder.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

std::string LastLines(const fs::path& log) {
  std::ifstream in(log);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last.substr(0, 200);
}

// Spawns `arguments` in a process group of its own, its output into `log`, and waits at most
// `limit`; a process still running then is killed with its children. Returns the exit status,
// or -1 after a time-out; throws Stopped, the process killed, when a stop is requested.
int RunBounded(const std::vector<std::string>& arguments, const fs::path& log, std::chrono::seconds limit) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);

  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) throw BadInput("cannot start " + arguments[0] + ": " + std::strerror(spawned));

  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) return -1;
    if (StopRequested()) {
      ::kill(-child, SIGKILL);
      ::waitpid(child, &status, 0);
      throw Stopped();
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(-child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(-child, SIGKILL);  // helpers LibreOffice may leave behind in its group
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::optional<fs::path> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const fs::path candidate = fs::path(folder.empty() ? "." : folder) / program;
    if (::access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

fs::path OfficeProgram(const std::string& why) {
  if (const char* given = std::getenv("QUORIN_SOFFICE"); given && *given) {
    if (::access(given, X_OK) != 0) throw OfficeMissing(why + " needs LibreOffice, but QUORIN_SOFFICE names " + given + ", which is not a program");
    return given;
  }
  for (const char* name : {"soffice", "libreoffice"})
    if (auto found = FindOnPath(name)) return *found;
  throw OfficeMissing(why + " needs LibreOffice, which is not installed (Debian: apt-get install libreoffice-writer-nogui)");
}

namespace {

// The one LibreOffice command line: headless, with the profile of `folder`, no restore or lock
// check, converting `inputs` to `extension` into `outdir`.
std::vector<std::string> OfficeArguments(const fs::path& program, const fs::path& folder, const std::string& extension,
                                         const fs::path& outdir, const std::vector<fs::path>& inputs) {
  std::vector<std::string> arguments = {program.string(), "-env:UserInstallation=" + FileUrl(folder / "profile"),
                                        "--headless", "--norestore", "--nolockcheck", "--convert-to", extension,
                                        "--outdir", outdir.string()};
  for (const auto& input : inputs) arguments.push_back(fs::absolute(input).string());
  return arguments;
}

std::string WhyOf(const fs::path& input, const std::string& extension) {
  return (extension == "pdf" ? "writing PDF from " : "reading ") + input.filename().string();
}

fs::path ResultOf(const fs::path& outdir, const fs::path& input, const std::string& extension) {
  return outdir / (input.stem().string() + "." + extension);
}

// One start of LibreOffice converting `unlinked` (copies made by WithoutOutsideLinks in
// folder/unlinked) into folder/converted, with the profile and the log of `folder`, kept from the
// network: every conversion, of one file or a group, goes through here. Returns RunBounded's
// status.
int RunOffice(const fs::path& program, const std::vector<fs::path>& unlinked, const std::string& extension,
              const fs::path& folder, std::chrono::seconds limit) {
  const fs::path converted = folder / "converted";
  fs::create_directories(converted);
  WriteOfficeSettings(folder / "profile");
  return RunBounded(WithoutNetwork(OfficeArguments(program, folder, extension, converted, unlinked)), folder / "soffice.log",
                    limit);
}

}  // namespace

fs::path ConvertWithOffice(const fs::path& input, const std::string& extension, const fs::path& folder,
                           std::chrono::seconds limit, std::string shown) {
  if (shown.empty()) shown = input.string();
  const fs::path program = OfficeProgram(WhyOf(shown, extension));
  const int status = RunOffice(program, {WithoutOutsideLinks(input, folder / "unlinked")}, extension, folder, limit);
  if (status < 0) throw BadInput("LibreOffice did not convert " + shown + " within " + std::to_string(limit.count()) + " s");
  const fs::path result = ResultOf(folder / "converted", input, extension);
  if (status != 0 || !fs::is_regular_file(result)) {
    const std::string said = LastLines(folder / "soffice.log");
    throw BadInput("LibreOffice could not convert " + shown + " to " + extension +
                   (said.empty() ? "" : " (it said: " + said + ")"));
  }
  return result;
}

GroupConversion ConvertGroupWithOffice(const std::vector<fs::path>& inputs, const std::string& extension,
                                       const fs::path& folder, std::chrono::seconds limit) {
  GroupConversion group{std::vector<std::optional<fs::path>>(inputs.size()), std::vector<std::string>(inputs.size())};
  if (inputs.empty()) return group;
  const fs::path program = OfficeProgram(WhyOf(inputs.front(), extension));
  // A file whose links cannot be taken out stays out of the call, with its reason.
  std::vector<fs::path> unlinked;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    try {
      unlinked.push_back(WithoutOutsideLinks(inputs[i], folder / "unlinked"));
    } catch (const BadInput& error) {
      group.errors[i] = error.what();
    }
  }
  const int status = unlinked.empty() ? 0 : RunOffice(program, unlinked, extension, folder, limit);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!group.errors[i].empty()) continue;
    const fs::path result = ResultOf(folder / "converted", inputs[i], extension);
    if (status == 0 && fs::is_regular_file(result)) {
      group.converted[i] = result;
      continue;
    }
    try {
      const fs::path alone = folder / ("alone-" + inputs[i].stem().string() + "-" + extension);
      fs::create_directories(alone);
      group.converted[i] = ConvertWithOffice(inputs[i], extension, alone, limit);
    } catch (const BadInput& error) {
      group.errors[i] = error.what();
    }
  }
  return group;
}

}  // namespace tools
