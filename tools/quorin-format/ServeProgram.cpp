#include "tools/quorin-format/ServeProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "tools/quorin-format/ToolError.h"

namespace tools {

// Without the running program's own folder there is no safe place to look: a bare name would
// start whatever file of that name the current folder holds.
std::string ServeProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw RunFailed(messages::Say("serve.no-self", error.message()));
  return (self.parent_path() / "quorin-format-serve").string();
}

void StartServeProgram(const std::vector<std::string>& arguments) {
  const std::string program = ServeProgramPath();
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  throw RunFailed(messages::Say("serve.cannot-start", program, std::strerror(errno)));
}

}  // namespace tools
