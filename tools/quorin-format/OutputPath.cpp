#include "tools/quorin-format/OutputPath.h"

#include <filesystem>

#include "tools/quorin-format/ToolError.h"

namespace tools {

void CheckOutputKeepsInput(const std::string& input, const std::string& output, OutputFormat format) {
  std::error_code error;  // an output that does not exist yet is not the input
  if (format == OutputFormat::Dump && std::filesystem::equivalent(input, output, error))
    throw BadInput("OUTPUT " + output + " is the INPUT document; the dump would replace it, choose another name");
}

}  // namespace tools
