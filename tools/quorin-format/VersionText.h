#pragma once
// The text of --version: the module's version and the control's, read from the control itself.

#include <string>

namespace tools {

std::string VersionText();

}  // namespace tools
