#include "tools/quorin-format/OutputPath.h"

#include <filesystem>

#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {

void CheckOutputKeepsInput(const std::string& input, const std::string& output) {
  std::error_code error;  // an output that does not exist yet is not the input
  if (FormatOfPath(output) == DocumentFormat::Text && std::filesystem::equivalent(input, output, error))
    throw BadInput(messages::Say("output.is-input", output));
}

}  // namespace tools
