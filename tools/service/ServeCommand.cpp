#include "tools/service/ServeCommand.h"

#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <optional>
#include <set>
#include <thread>

#include "tools/quorin-format/CommandLine.h"
#include "tools/quorin-format/ToolError.h"
#include "tools/quorin-format/ToolLine.h"
#include "tools/service/HttpService.h"

namespace service {
namespace {

long WholeNumber(const std::string& option, const std::string& text, long lowest) {
  std::size_t used = 0;
  long value = 0;
  try {
    value = std::stol(text, &used);
  } catch (const std::exception&) {
  }
  if (used != text.size() || value < lowest)
    throw tools::BadInput(messages::Say("serve.number", option, std::to_string(lowest), text));
  return value;
}

void ReadListen(const std::string& text, ServeOptions& options) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0)
    throw tools::BadInput(messages::Say("serve.listen", text));
  options.host = text.substr(0, colon);
  options.port = static_cast<int>(WholeNumber("--listen", text.substr(colon + 1), 0));
  if (options.port > 65535) throw tools::BadInput(messages::Say("serve.port", text.substr(colon + 1)));
}

// Blocks SIGINT and SIGTERM in every thread made from here on, so that one thread waits for them.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

ServeOptions ParseServeOptions(const std::vector<std::string>& arguments) {
  ServeOptions options;
  CLI::App app;
  app.set_help_flag();
  app.allow_extras();
  const auto number = [&](const char* name, long lowest, auto store) {
    app.add_option_function<std::string>(name, [=](const std::string& text) { store(WholeNumber(name, text, lowest)); })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  app.add_option_function<std::string>("--listen", [&](const std::string& text) { ReadListen(text, options); })
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  number("--max-body", 1, [&](long n) { options.limits.maxBodyBytes = static_cast<std::size_t>(n); });
  number("--max-paragraphs", 1, [&](long n) { options.limits.maxParagraphs = static_cast<std::size_t>(n); });
  number("--time-limit", 1, [&](long n) { options.limits.timeLimit = std::chrono::seconds(n); });
  number("--max-running", 1, [&](long n) { options.limits.maxRunning = static_cast<int>(n); });
  number("--max-connections", 1, [&](long n) { options.limits.maxConnections = static_cast<int>(n); });
  number("--header-time", 1, [&](long n) { options.limits.connections.headerTime = std::chrono::seconds(n); });
  number("--request-time", 1, [&](long n) { options.limits.connections.requestTime = std::chrono::seconds(n); });
  number("--max-connections-per-address", 1, [&](long n) { options.limits.connections.perAddress = static_cast<int>(n); });
  const auto names = [&](const char* name, std::set<std::string>& into) {
    app.add_option_function<std::vector<std::string>>(name, [&into](const std::vector<std::string>& given) { into.insert(given.begin(), given.end()); })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->expected(1);
  };
  names("--proxy", options.limits.connections.proxies);
  names("--allowed-host", options.limits.access.hosts);
  names("--allowed-origin", options.limits.access.origins);
  app.add_option_function<std::string>("--profile-dir", [&](const std::string& folder) { options.profileDir = folder; })
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_flag("-h,--help", options.help);
  std::vector<std::string> positionals;
  app.add_option("WORDS", positionals);
  for (auto& word : tools::ParseCommandLine(app, arguments, "serve --help")) positionals.push_back(std::move(word));
  if (!positionals.empty()) throw tools::BadInput(messages::Say("serve.no-input", positionals[0]));
  return options;
}

// The text is in the catalogue (tools/messages/HelpMessages.cpp), in Chinese and English.
std::string ServeHelpText() { return messages::Text(messages::Say("help.serve")); }

int RunServeCommand(const std::vector<std::string>& arguments) {
  const ServeOptions options = ParseServeOptions(arguments);
  if (options.help) {
    std::cout << ServeHelpText();
    return 0;
  }
  const sigset_t signals = BlockStopSignals();
  HttpService service(options.limits, {}, options.profileDir ? ReadProfileFolder(*options.profileDir) : CourtProfiles{});
  const int port = service.Bind(options.host, options.port);
  std::cerr << tools::ToolLine(messages::Say("serve.serving", options.host, std::to_string(port))) << std::endl;
  std::thread serving([&] { service.Serve(); });
  int signal = 0;
  sigwait(&signals, &signal);
  std::cerr << tools::ToolLine(messages::Say("serve.stopping")) << std::endl;
  service.Stop();
  serving.join();
  return 0;
}

}  // namespace service
