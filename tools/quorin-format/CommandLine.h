#pragma once
// Reading a command line with CLI11, its faults told in this tool's words.

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace tools {

// Parses `arguments` (in their order) into `app`, which must allow extras and have no help flag
// of its own. Throws BadInput "OPTION needs a value (see HELP)" naming the option as written,
// "unknown option WORD (see HELP)", or CLI11's message for any other fault; exceptions from the
// options' own callbacks pass through. `help` is how to ask for help ("--help", "serve --help").
// A word "--" ends the options: the words after it are returned, in order, as the caller's
// positional words (a file named "-x.odt" is given as `-- -x.odt`).
std::vector<std::string> ParseCommandLine(CLI::App& app, const std::vector<std::string>& arguments, const std::string& help);

}  // namespace tools
