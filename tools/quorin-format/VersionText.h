#pragma once
// The text of --version: the module's version and the control's, read from the control itself,
// and the placement rules the tool uses when no --otherinfo is given.

#include <string>

namespace tools {

std::string VersionText();

}  // namespace tools
