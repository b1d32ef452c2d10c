#pragma once
// `quorin-format serve [--listen HOST:PORT] [limits]`: runs the formatting service until SIGINT or
// SIGTERM.

#include <optional>
#include <string>
#include <vector>

#include "tools/service/ServiceLimits.h"

namespace service {

struct ServeOptions {
  std::string host = "127.0.0.1";
  int port = 8080;
  ServiceLimits limits;
  std::optional<std::string> profileDir;  // --profile-dir: the court profiles offered by name
  bool help = false;
};

// `arguments` follow the word "serve". Throws tools::BadInput for an unknown option, a missing or
// malformed value.
ServeOptions ParseServeOptions(const std::vector<std::string>& arguments);

std::string ServeHelpText();

// Returns the exit status; throws tools::BadInput when the address cannot be bound.
int RunServeCommand(const std::vector<std::string>& arguments);

}  // namespace service
