#include "ToolRunner.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tools::testing {
namespace {

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string ScratchFolder::Write(const std::string& name, const std::string& content) const {
  std::ofstream(Path() / name, std::ios::binary) << content;
  return (Path() / name).string();
}

std::vector<std::string> ScratchFolder::Files(const std::string& sub) const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Path() / sub)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

ToolResult ScratchFolder::Run(const std::vector<std::string>& arguments) const {
  return RunWithLang("en_US.UTF-8", arguments);
}

std::string ScratchFolder::Command(const std::vector<std::string>& arguments, const std::string& lang) const {
  std::string command = "cd " + Quoted(Path().string()) + " && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=" +
                        Quoted(lang) + " " + Quoted(QUORIN_FORMAT_BINARY);
  for (const auto& argument : arguments) command += " " + Quoted(argument);
  return command;
}

ToolResult ScratchFolder::RunPiped(const std::string& input, const std::vector<std::string>& arguments) const {
  const std::string piped = Write(".stdin", input);
  return RunCommand("cat " + Quoted(piped) + " | { " + Command(arguments) + "; }");
}

ToolResult ScratchFolder::RunWithLang(const std::string& lang, const std::vector<std::string>& arguments) const {
  return RunCommand(Command(arguments, lang));
}

ToolResult ScratchFolder::RunCommand(std::string command) const {
  const std::string out = (Path() / ".stdout").string(), err = (Path() / ".stderr").string();
  command += " >" + Quoted(out) + " 2>" + Quoted(err);
  const int raw = std::system(command.c_str());
  ToolResult result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return result;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string Example(const std::string& name) { return std::string(QUORIN_EXAMPLES_DIR) + "/" + name; }

}  // namespace tools::testing
