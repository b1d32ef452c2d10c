#pragma once
// Numbers in the preview's pictures: points with at most two decimals.

#include <string>

namespace tools {

// Appends `value` rounded to two decimals as std::to_chars rounds it (the exact binary value,
// ties to even), without trailing zeros: "12", "12.5", "12.25", "-0".
void AppendSvgNumber(std::string& out, double value);

}  // namespace tools
