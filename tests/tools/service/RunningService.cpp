#include "RunningService.h"

#include <fstream>
#include <sstream>

namespace service::testing {

RunningService::RunningService(ServiceLimits limits, std::function<void(const std::string&)> log)
    : service_(limits, log ? std::move(log) : [](const std::string&) {}), port_(service_.Bind("127.0.0.1", 0)), serving_([this] { service_.Serve(); }) {}

RunningService::~RunningService() {
  service_.Stop();
  serving_.join();
}

std::string ExampleText(const std::string& name) {
  std::ifstream in(std::string(QUORIN_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace service::testing
