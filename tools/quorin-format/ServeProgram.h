#pragma once
// `quorin-format serve` is a program of its own, quorin-format-serve beside quorin-format: only it
// loads the HTTP library and, with it, OpenSSL, whose loading and set-up would otherwise come
// before every formatting run of the command line.

#include <string>
#include <vector>

namespace tools {

// The service's program: quorin-format-serve in the folder of the running program. Throws
// RunFailed when that folder cannot be found.
std::string ServeProgramPath();

// Replaces this process by the service's program with `arguments` (those after "serve").
// Throws RunFailed, naming the program, when it cannot be started.
[[noreturn]] void StartServeProgram(const std::vector<std::string>& arguments);

}  // namespace tools
