#pragma once
// Where the formatted document may go.

#include <string>

#include "tools/quorin-format/OutputFormat.h"

namespace tools {

// Throws BadInput when `output` is the file `input` (by any name) and would receive `format` as
// the dump: the dump would replace the document it was made from.
void CheckOutputKeepsInput(const std::string& input, const std::string& output, OutputFormat format);

}  // namespace tools
