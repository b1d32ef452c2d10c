#pragma once
// The formatting service on a free loopback port for the length of a test, stopped by itself.

#include <functional>
#include <string>
#include <thread>

#include "tools/service/HttpService.h"

namespace service::testing {

class RunningService {
 public:
  // Its log lines go to `log`; they are dropped when none is given, so that tests stay quiet.
  explicit RunningService(ServiceLimits limits = {}, std::function<void(const std::string&)> log = {});
  ~RunningService();  // stops the service and waits for it
  RunningService(const RunningService&) = delete;
  RunningService& operator=(const RunningService&) = delete;

  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  HttpService service_;
  int port_;
  std::thread serving_;
};

// The bytes of a bundled example.
std::string ExampleText(const std::string& name);

}  // namespace service::testing
