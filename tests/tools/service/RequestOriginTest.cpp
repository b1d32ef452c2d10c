// Who may ask the service: a Host it is not reached by, a post from another site's page and
// another site's preflight are refused before the body is read; an allowed site's page gets the
// headers that let it read answers.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "RunningService.h"

namespace service::testing {
namespace {

// Host and Origin: a page of another site neither reads answers (through a rebound name) nor
// makes a clerk's browser post, unless its origin is allowed; the service's own page may post.
TEST(RequestOrigin, UnknownHostsAndOtherSitesPostsAreRefused) {
  ServiceLimits limits;
  limits.access.origins = {"https://cases.court.example"};
  const RunningService running(limits);
  const std::string own = "127.0.0.1:" + std::to_string(running.Port());
  const httplib::MultipartFormDataItems form = {{"file", "民事判决书\n本院认为。\n", "j.txt", ""}, {"output", "dump", "", ""}};
  const struct {
    const char* name;
    std::string method;
    httplib::Headers headers;
    int status;
    std::string cause;
  } cases[] = {
      {"a rebound name", "GET", {{"Host", "evil.example"}}, 421, "host"},
      {"a rebound name posting", "POST", {{"Host", "evil.example:80"}}, 421, "host"},
      {"another site's page", "POST", {{"Host", own}, {"Origin", "https://evil.example"}}, 403, "origin"},
      {"a page of no origin", "POST", {{"Host", own}, {"Origin", "null"}}, 403, "origin"},
      {"another site's preflight", "OPTIONS", {{"Host", own}, {"Origin", "https://evil.example"}}, 403, "origin"},
      {"the service's own page", "POST", {{"Host", own}, {"Origin", "http://" + own}}, 200, ""},
      {"a client that is no browser", "POST", {{"Host", "localhost"}}, 200, ""},
      {"an allowed site's page", "POST", {{"Host", own}, {"Origin", "https://cases.court.example"}}, 200, ""},
      {"an allowed site's preflight", "OPTIONS", {{"Host", own}, {"Origin", "https://cases.court.example"}}, 204, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    httplib::Client client("127.0.0.1", running.Port());
    const auto answer = c.method == "GET"       ? client.Get("/health", c.headers)
                        : c.method == "OPTIONS" ? client.Options("/format", c.headers)
                                                : client.Post("/format", c.headers, form);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status) << answer->body;
    if (!c.cause.empty()) {
      EXPECT_EQ(nlohmann::json::parse(answer->body)["cause"], c.cause) << answer->body;
    }
    const bool allowed = c.name == std::string("an allowed site's page") || c.name == std::string("an allowed site's preflight");
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), allowed ? "https://cases.court.example" : "");
  }
}

}  // namespace
}  // namespace service::testing
