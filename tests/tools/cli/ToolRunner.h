#pragma once
// Runs the built quorin-format binary in a scratch folder of its own and collects what it did.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/quorin-format/ScratchFolder.h"

namespace tools::testing {

struct ToolResult {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// The tool's own scratch folder, with what tests do in it.
class ScratchFolder {
 public:
  const std::filesystem::path& Path() const { return folder_.Path(); }
  // Writes `content` to the file `name` in the folder and gives its path.
  std::string Write(const std::string& name, const std::string& content) const;
  std::string operator/(const std::string& name) const { return (Path() / name).string(); }
  // Names of the files in the folder (or in its subfolder `sub`), sorted.
  std::vector<std::string> Files(const std::string& sub = "") const;

  // Runs quorin-format with `arguments` (each passed as one word) from inside the folder, in
  // English whatever the tests' environment says.
  ToolResult Run(const std::vector<std::string>& arguments) const;
  // The same with LANG set to `lang` ("zh_CN.UTF-8") and no other language variable.
  ToolResult RunWithLang(const std::string& lang, const std::vector<std::string>& arguments) const;
  // The same with `input` on standard input, through a pipe.
  ToolResult RunPiped(const std::string& input, const std::vector<std::string>& arguments) const;
  // The shell command Run runs, without its redirections: for tests that start it their own way.
  std::string Command(const std::vector<std::string>& arguments, const std::string& lang = "en_US.UTF-8") const;

 private:
  ToolResult RunCommand(std::string command) const;
  tools::ScratchFolder folder_;
};

std::string ReadFile(const std::string& path);
std::string Example(const std::string& name);  // path of a bundled example

}  // namespace tools::testing
