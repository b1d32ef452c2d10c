#include "tools/quorin-format/ProgramExit.h"

#include <exception>
#include <iostream>
#include <string>

#include "files/FileError.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

// One line, whatever the message holds.
void Fail(const std::string& message) {
  std::string line = message;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  std::cerr << "quorin-format: " << line << '\n';
}

}  // namespace

int ExitStatusOf(const std::function<int()>& program) {
  try {
    return program();
  } catch (const BadInput& error) {
    Fail(error.what());
    return kExitBadInput;
  } catch (const files::FileError& error) {  // a file the tool cannot read or write
    Fail(error.what());
    return kExitBadInput;
  } catch (const std::exception& error) {
    Fail(error.what());
    return kExitRunFailed;
  }
}

}  // namespace tools
