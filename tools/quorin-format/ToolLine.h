#pragma once
// A line the tool writes to standard error, "quorin-format: …", in the process's language.

#include <string>

#include "tools/messages/Catalogue.h"

namespace tools {

inline std::string ToolLine(const messages::Said& said) {
  return messages::Text(messages::Say("tool.line", messages::Text(said)));
}

}  // namespace tools
