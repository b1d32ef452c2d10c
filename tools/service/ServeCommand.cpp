#include "tools/service/ServeCommand.h"

#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <optional>
#include <set>
#include <thread>

#include "tools/quorin-format/CommandLine.h"
#include "tools/quorin-format/ToolError.h"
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
    throw tools::BadInput(option + " takes a whole number from " + std::to_string(lowest) + ", not \"" + text + "\"");
  return value;
}

void ReadListen(const std::string& text, ServeOptions& options) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0)
    throw tools::BadInput("--listen takes HOST:PORT (127.0.0.1:8080), not \"" + text + "\"");
  options.host = text.substr(0, colon);
  options.port = static_cast<int>(WholeNumber("--listen", text.substr(colon + 1), 0));
  if (options.port > 65535) throw tools::BadInput("--listen: port " + text.substr(colon + 1) + " is beyond 65535");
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
  app.add_flag("-h,--help", options.help);
  std::vector<std::string> positionals;
  app.add_option("WORDS", positionals);
  for (auto& word : tools::ParseCommandLine(app, arguments, "serve --help")) positionals.push_back(std::move(word));
  if (!positionals.empty()) throw tools::BadInput("serve takes no INPUT, got \"" + positionals[0] + "\" (see serve --help)");
  return options;
}

std::string ServeHelpText() {
  return R"(usage: quorin-format serve [--listen HOST:PORT] [--max-body BYTES] [--max-paragraphs N]
                           [--time-limit SECONDS] [--max-running N] [--max-connections N]
                           [--header-time SECONDS] [--request-time SECONDS]
                           [--max-connections-per-address N] [--proxy ADDRESS]...
                           [--allowed-host NAME]... [--allowed-origin ORIGIN]...

Runs the formatting service: POST /format and /segments take a multipart form with the field
file (a .docx or UTF-8 text judgment) and optionally seginfo, styleinfo, pageinfo, otherinfo,
host (word|wps) and output (docx, pdf, dump or preview); GET /health (alive), /ready (able to
take any run now), /metrics (Prometheus), /openapi.yaml; GET / is the clerk's page. Each
request is one JSON line on standard error. It stops on SIGINT or SIGTERM, after the runs under
way.

  --listen HOST:PORT    the address to listen on (default 127.0.0.1:8080; 0.0.0.0:8080 for all)
                          quorin-format serve --listen 127.0.0.1:8080
  --max-body BYTES      larger requests are answered 413 (default 16777216)
                          quorin-format serve --max-body 4194304
  --max-paragraphs N    documents with more paragraphs are answered 422 (default 20000)
                          quorin-format serve --max-paragraphs 5000
  --time-limit SECONDS  a run that takes longer is answered 503 (default 60)
                          quorin-format serve --time-limit 20
  --max-running N       runs at once; more requests are answered 503 (default: one per core)
                          quorin-format serve --max-running 4
  --max-connections N   connections served at once, each kept open by its client at most two
                        seconds between requests; more wait for one to close (default 64)
                          quorin-format serve --max-connections 128
  --header-time SECONDS
                        a connection whose request headers take longer is cut (default 10)
                          quorin-format serve --header-time 5
  --request-time SECONDS
                        so is one whose whole request takes longer (default 120)
                          quorin-format serve --request-time 60
  --max-connections-per-address N
                        more connections from one address are answered 503 (default: twice
                        --max-connections)
                          quorin-format serve --max-connections-per-address 8
  --proxy ADDRESS       a proxy in front of the service (every client comes from it): its
                        connections are not bounded; repeatable
                          quorin-format serve --proxy 127.0.0.1
  --allowed-host NAME   a name the service is reached by; a request whose Host names another is
                        answered 421 (default: localhost, 127.0.0.1 and ::1); repeatable
                          quorin-format serve --allowed-host format.court.example
  --allowed-origin ORIGIN
                        a site whose pages may post to the service (answered with CORS headers);
                        posts from other sites' pages are answered 403 (default: none); repeatable
                          quorin-format serve --allowed-origin https://cases.court.example
  -h, --help            print this text
                          quorin-format serve --help
)";
}

int RunServeCommand(const std::vector<std::string>& arguments) {
  const ServeOptions options = ParseServeOptions(arguments);
  if (options.help) {
    std::cout << ServeHelpText();
    return 0;
  }
  const sigset_t signals = BlockStopSignals();
  HttpService service(options.limits);
  int port = 0;
  try {
    port = service.Bind(options.host, options.port);
  } catch (const std::runtime_error& error) {
    throw tools::BadInput(error.what());
  }
  std::cerr << "quorin-format: serving on http://" << options.host << ":" << port << "/" << std::endl;
  std::thread serving([&] { service.Serve(); });
  int signal = 0;
  sigwait(&signals, &signal);
  std::cerr << "quorin-format: stopping" << std::endl;
  service.Stop();
  serving.join();
  return 0;
}

}  // namespace service
