#pragma once
// Where the formatted document may go.

#include <string>

namespace tools {

// Throws BadInput when `output` is the file `input` (by any name) and would receive a text dump:
// the dump would replace the document it was made from.
void CheckOutputKeepsInput(const std::string& input, const std::string& output);

}  // namespace tools
