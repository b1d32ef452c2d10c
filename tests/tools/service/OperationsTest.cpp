// The service as court IT runs it: one log line per request without the judgment in it, request
// ids taken or made and echoed, /ready, /metrics, 405 with Allow, the OpenAPI description of
// every route, and clients that keep their connections open all answered.

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "RunningService.h"

namespace service::testing {
namespace {

using Json = nlohmann::json;

struct Logged {
  std::mutex mutex;
  std::vector<std::string> lines;
  std::function<void(const std::string&)> Sink() {
    return [this](const std::string& line) {
      const std::lock_guard lock(mutex);
      lines.push_back(line);
    };
  }
};

httplib::MultipartFormDataItems Judgment() {
  return {{"file", "民事判决书\n原告张三。\n本院认为，张三的请求成立。\n审判员　赵某\n", "张三诉李四.txt", "text/plain"},
          {"output", "dump", "", ""}};
}

TEST(Operations, EveryRequestIsOneLogLineWithoutTheJudgment) {
  Logged logged;
  {
    RunningService running({}, logged.Sink());
    httplib::Client client("127.0.0.1", running.Port());
    ASSERT_EQ(client.Post("/format", Judgment())->status, 200);
    ASSERT_EQ(client.Get("/no-such-page")->status, 404);
  }
  ASSERT_EQ(logged.lines.size(), 2u);
  for (const auto& line : logged.lines) {
    EXPECT_EQ(line.find("张三"), std::string::npos) << line;
    EXPECT_EQ(line.find("李四"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
  const Json run = Json::parse(logged.lines[0]);
  EXPECT_EQ(run["method"], "POST");
  EXPECT_EQ(run["path"], "/format");
  EXPECT_EQ(run["status"], 200);
  EXPECT_GE(run["paragraphs"].get<int>(), 4);  // with the lines the run adds
  EXPECT_EQ(run["pages"], 1);
  EXPECT_GT(run["bytes_in"].get<int>(), 0);
  EXPECT_GT(run["bytes_out"].get<int>(), 0);
  EXPECT_GE(run["ms"].get<double>(), 0);
  EXPECT_EQ(run["request_id"].get<std::string>().size(), 16u);
  EXPECT_TRUE(std::regex_match(run["time"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
  const Json missing = Json::parse(logged.lines[1]);
  EXPECT_EQ(missing["status"], 404);
  EXPECT_EQ(missing["cause"], "not found");
}

TEST(Operations, ARequestIdIsTakenOrMadeAndEchoedInTheAnswerAndItsError) {
  RunningService running;
  httplib::Client client("127.0.0.1", running.Port());
  const auto taken = client.Get("/missing", {{"X-Request-Id", "proxy-42.a:b"}});
  EXPECT_EQ(taken->get_header_value("X-Request-Id"), "proxy-42.a:b");
  EXPECT_EQ(Json::parse(taken->body)["request_id"], "proxy-42.a:b");
  for (const char* unfit : {"two words", "", "<script>"}) {
    const auto made = client.Get("/health", {{"X-Request-Id", unfit}});
    EXPECT_TRUE(std::regex_match(made->get_header_value("X-Request-Id"), std::regex("[0-9a-f]{16}"))) << unfit;
  }
}

TEST(Operations, ReadyNamesWhatTheServerLacks) {
  {
    RunningService running;
    const auto ready = httplib::Client("127.0.0.1", running.Port()).Get("/ready");
    EXPECT_EQ(ready->status, 200) << ready->body;
    EXPECT_EQ(Json::parse(ready->body)["status"], "ready");
  }
  ::setenv("QUORIN_SOFFICE", "/nonexistent/soffice", 1);
  {
    RunningService running;
    httplib::Client client("127.0.0.1", running.Port());
    const auto ready = client.Get("/ready");
    EXPECT_EQ(ready->status, 503);
    EXPECT_EQ(Json::parse(ready->body)["lacking"], Json::array({"libreoffice"}));
    // A PDF the server cannot make is its own lack, not the document's fault.
    auto pdf = Judgment();
    pdf[1].content = "pdf";
    const auto answer = client.Post("/format", pdf);
    EXPECT_EQ(answer->status, 503);
    EXPECT_EQ(Json::parse(answer->body)["cause"], "libreoffice");
  }
  ::unsetenv("QUORIN_SOFFICE");
}

// A request is counted once its answer has gone out, so a scrape right after it may come before
// its count: the test reads the metrics until they hold it.
TEST(Operations, MetricsCountRequestsAndRuns) {
  RunningService running;
  httplib::Client client("127.0.0.1", running.Port());
  ASSERT_EQ(client.Post("/format", Judgment())->status, 200);
  ASSERT_EQ(client.Get("/health")->status, 200);
  const std::string expected[] = {"quorin_requests_total{route=\"/format\",status=\"200\"} 1\n",
                                  "quorin_requests_total{route=\"/health\",status=\"200\"} 1\n", "quorin_run_seconds_count 1\n",
                                  "quorin_run_seconds_bucket{le=\"+Inf\"} 1\n", "quorin_runs_running 0\n"};
  std::string body;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const auto metrics = client.Get("/metrics");
    ASSERT_EQ(metrics->status, 200);
    body = metrics->body;
    if (std::all_of(std::begin(expected), std::end(expected), [&](const std::string& line) { return body.find(line) != std::string::npos; }))
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (const auto& line : expected) EXPECT_NE(body.find(line), std::string::npos) << line << body;
}

TEST(Operations, AMethodARouteDoesNotTakeIs405NamingTheOnesItTakes) {
  RunningService running;
  httplib::Client client("127.0.0.1", running.Port());
  const struct {
    const char* method;
    const char* path;
    const char* allow;
  } cases[] = {{"GET", "/format", "POST"}, {"GET", "/segments", "POST"}, {"POST", "/health", "GET"},
               {"DELETE", "/format", "POST"}, {"PUT", "/metrics", "GET"}};
  for (const auto& c : cases) {
    httplib::Request request;
    request.method = c.method;
    request.path = c.path;
    httplib::Response response;
    httplib::Error error;
    ASSERT_TRUE(client.send(request, response, error)) << c.method << " " << c.path;
    EXPECT_EQ(response.status, 405) << c.method << " " << c.path;
    EXPECT_EQ(response.get_header_value("Allow"), c.allow) << c.method << " " << c.path;
    EXPECT_EQ(Json::parse(response.body)["cause"], "method");
  }
}

// The served description has exactly the service's routes with their methods.
TEST(Operations, TheOpenApiDescriptionHasEveryRouteAndNoOther) {
  RunningService running;
  const auto description = httplib::Client("127.0.0.1", running.Port()).Get("/openapi.yaml");
  ASSERT_EQ(description->status, 200);
  std::set<std::pair<std::string, std::string>> described, served;
  std::string path;
  std::istringstream lines(description->body);
  bool inPaths = false;
  for (std::string line; std::getline(lines, line);) {
    if (line == "paths:") inPaths = true;
    else if (!line.empty() && line[0] != ' ') inPaths = false;
    std::smatch found;
    if (!inPaths) continue;
    if (std::regex_match(line, found, std::regex(R"(  (/[^:]*):)"))) path = found[1];
    else if (std::regex_match(line, found, std::regex(R"(    (get|post|put|delete|patch):)"))) {
      std::string method = found[1];
      for (char& c : method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      described.insert({method, path});
    }
  }
  for (const Route& route : ServiceRoutes()) served.insert({route.method, route.path});
  EXPECT_EQ(described, served);
}

// 32 clients that keep their connections open: every request is answered.
TEST(Operations, ClientsKeepingTheirConnectionsOpenAreAllAnswered) {
  RunningService running;
  constexpr int kClients = 32, kRequests = 5;
  std::vector<std::thread> clients;
  std::mutex mutex;
  std::vector<std::string> failures;
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", running.Port());
      client.set_keep_alive(true);
      client.set_read_timeout(60, 0);
      for (int r = 0; r < kRequests; ++r) {
        const auto answer = r % 2 ? client.Get("/health") : client.Post("/format", Judgment());
        if (!answer || (answer->status != 200 && answer->status != 503)) {
          const std::lock_guard lock(mutex);
          failures.push_back("client " + std::to_string(c) + " request " + std::to_string(r) + ": " +
                             (answer ? std::to_string(answer->status) : httplib::to_string(answer.error())));
        }
      }
    });
  for (auto& client : clients) client.join();
  EXPECT_TRUE(failures.empty()) << failures.size() << " failed, the first: " << (failures.empty() ? "" : failures[0]);
}

}  // namespace
}  // namespace service::testing
