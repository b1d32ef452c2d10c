#pragma once
// `quorin-format params styleinfo|pageinfo|otherinfo`: a built-in parameter string to start from.

#include <string>
#include <vector>

namespace tools {

// `arguments` follow the word "params". Prints the built-in string of the one kind named (the
// defaults a run uses without a parameter file), with one line break after it, so that the
// file it is saved to reads back as the same string. Returns the exit status; throws BadInput
// for no kind, an unknown one or more than one.
int RunParamsCommand(const std::vector<std::string>& arguments);

}  // namespace tools
