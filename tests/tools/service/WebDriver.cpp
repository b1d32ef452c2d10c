#include "WebDriver.h"

#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace service::testing {
namespace {

constexpr const char* kDriver = "/usr/bin/chromedriver";
constexpr const char* kBrowser = "/usr/bin/chromium";
constexpr const char* kElementKey = "element-6066-11e4-a52e-4f735466cecf";

// A loopback port that was free a moment ago.
int FreePort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(socket);
  return ntohs(address.sin_port);
}

pid_t Spawn(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + arguments[0]);
  return child;
}

std::filesystem::path PrivateProfile() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorin-chromium-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a Chromium profile folder");
  return pattern;
}

}  // namespace

bool WebDriver::Available() { return ::access(kDriver, X_OK) == 0 && ::access(kBrowser, X_OK) == 0; }

WebDriver::WebDriver(const std::filesystem::path& downloads, const std::string& language)
    : port_(FreePort()), profile_(PrivateProfile()) {
  driver_ = Spawn({kDriver, "--port=" + std::to_string(port_), "--silent"});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!httplib::Client("127.0.0.1", port_).Get("/status")) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("chromedriver did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const nlohmann::json options = {
      {"binary", kBrowser},
      {"args", {"--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                "--user-data-dir=" + profile_.string(), "--window-size=1366,768", "--lang=" + language}},
      {"prefs",
       {{"download.default_directory", downloads.string()},
        {"download.prompt_for_download", false},
        {"intl.accept_languages", language}}}};
  const auto answer =
      Call("POST", "/session", {{"capabilities", {{"alwaysMatch", {{"goog:chromeOptions", options}}}}}});
  session_ = answer.at("sessionId");
}

WebDriver::~WebDriver() {
  try {
    if (!session_.empty()) Call("DELETE", "/session/" + session_);
  } catch (const std::exception&) {
    // chromedriver goes below either way
  }
  ::kill(driver_, SIGTERM);
  ::waitpid(driver_, nullptr, 0);
  std::error_code ignored;
  std::filesystem::remove_all(profile_, ignored);
}

nlohmann::json WebDriver::Call(const std::string& method, const std::string& path, const nlohmann::json& body) {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(60, 0);
  const auto answer = method == "DELETE" ? client.Delete(path.c_str())
                      : method == "GET"  ? client.Get(path.c_str())
                                         : client.Post(path.c_str(), body.is_null() ? "{}" : body.dump(), "application/json");
  if (!answer) throw std::runtime_error("no answer from chromedriver to " + method + " " + path);
  auto json = nlohmann::json::parse(answer->body);
  if (answer->status != 200) throw std::runtime_error(method + " " + path + ": " + answer->body);
  if (json.contains("sessionId")) return json;  // the old form of the new-session answer
  return json.contains("value") && json["value"].is_object() && json["value"].contains("sessionId") ? json["value"]
                                                                                                      : json["value"];
}

void WebDriver::Open(const std::string& url) { Call("POST", "/session/" + session_ + "/url", {{"url", url}}); }

std::string WebDriver::Find(const std::string& css) {
  return Call("POST", "/session/" + session_ + "/element", {{"using", "css selector"}, {"value", css}}).at(kElementKey);
}

void WebDriver::SendKeys(const std::string& element, const std::string& text) {
  Call("POST", "/session/" + session_ + "/element/" + element + "/value", {{"text", text}});
}

void WebDriver::Click(const std::string& element) {
  Call("POST", "/session/" + session_ + "/element/" + element + "/click", nlohmann::json::object());
}

void WebDriver::PressKeys(const std::string& keys) {
  nlohmann::json presses = nlohmann::json::array();
  for (std::size_t at = 0; at < keys.size();) {  // one UTF-8 character a key
    std::size_t length = 1;
    while (at + length < keys.size() && (static_cast<unsigned char>(keys[at + length]) & 0xC0) == 0x80) ++length;
    const std::string one = keys.substr(at, length);
    at += length;
    presses.push_back({{"type", "keyDown"}, {"value", one}});
    presses.push_back({{"type", "keyUp"}, {"value", one}});
  }
  Call("POST", "/session/" + session_ + "/actions",
       {{"actions", {{{"type", "key"}, {"id", "keyboard"}, {"actions", presses}}}}});
}

nlohmann::json WebDriver::Execute(const std::string& script) {
  return Call("POST", "/session/" + session_ + "/execute/sync", {{"script", script}, {"args", nlohmann::json::array()}});
}

void WebDriver::WaitFor(const std::string& script, const std::string& what, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (Execute(script) != true) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("waited in vain for " + what + "; the page says: " +
                               Execute("return document.getElementById('status').textContent").dump());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace service::testing
