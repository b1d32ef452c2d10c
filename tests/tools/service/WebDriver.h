#pragma once
// Just enough of the WebDriver protocol to drive the service's page in headless Chromium through
// chromedriver: one browser for the session's length, stopped with it.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace service::testing {

class WebDriver {
 public:
  // Starts chromedriver and a headless Chromium of a 1366×768 window (a common court desk) whose
  // downloads go to `downloads` and that prefers `language` ("en-US", "zh-CN"). Throws
  // std::runtime_error when either does not start.
  explicit WebDriver(const std::filesystem::path& downloads, const std::string& language = "en-US");
  ~WebDriver();  // ends the session and chromedriver
  WebDriver(const WebDriver&) = delete;
  WebDriver& operator=(const WebDriver&) = delete;

  // True when chromedriver and chromium are installed.
  static bool Available();

  void Open(const std::string& url);
  // The element's WebDriver id; throws when no element matches `css`.
  std::string Find(const std::string& css);
  void SendKeys(const std::string& element, const std::string& text);
  void Click(const std::string& element);
  // Presses `keys` on the focused element, one after the other (WebDriver's key codes: Tab
  // "\uE004", Enter "\uE007", Escape "\uE00C").
  void PressKeys(const std::string& keys);
  // Runs `script` (a function body) in the page and gives its return value.
  nlohmann::json Execute(const std::string& script);
  // Polls `script` until it returns true; throws after `limit` naming `what`.
  void WaitFor(const std::string& script, const std::string& what,
               std::chrono::milliseconds limit = std::chrono::seconds(20));

 private:
  nlohmann::json Call(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr);

  pid_t driver_ = -1;
  int port_ = 0;
  std::string session_;
  std::filesystem::path profile_;
};

}  // namespace service::testing
