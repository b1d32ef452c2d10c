// The Windows page's recipe (examples/windows-page): the open document's paragraphs go to the
// service's /segments and its list to the control. In headless Chromium, with a document and a
// control that answer as Word and QuorinFormat.ocx do, and the page and the service under one
// origin as a court's reverse proxy serves them.

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "RunningService.h"
#include "WebDriver.h"
#include "tools/quorin-format/ScratchFolder.h"

namespace service::testing {
namespace {

std::string ExampleFile(const std::string& name) {
  std::ifstream in(std::string(QUORIN_EXAMPLES_DIR) + "/windows-page/" + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// A document of `paragraphs` (JSON strings, as Range.Text reads them: each with its mark) and a
// control that keeps what ExecWordStyle was given; the page asks the service at `service` ("":
// its own origin); the outcome goes to window.outcome.
std::string Harness(const std::string& paragraphs, const std::string& service) {
  return R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<script src="quorin-segments.js"></script>
<script>
  var texts = )" + paragraphs + R"(;
  var judgment = { Paragraphs: { Count: texts.length, Item: function (i) { return { Range: { Text: texts[i - 1] } }; } } };
  var control = { ExecWordStyle: function (document, seginfo) { control.given = { document: document, seginfo: seginfo }; } };
  QuorinSegments.format(control, judgment, ")" + service + R"(", function (error, seginfo) {
    window.outcome = error ? { error: error.message, code: error.code || null }
                           : { seginfo: seginfo, handed: control.given.seginfo, same: control.given.document === judgment };
  });
</script></body></html>)";
}

// The court's site: the page and its script, and /segments passed on to the service, as a
// court's reverse proxy serves them under one origin.
class CourtSite {
 public:
  CourtSite() {
    site_.Get("/quorin-segments.js", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(ExampleFile("quorin-segments.js"), "text/javascript");
    });
    site_.Get("/page.html", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(harness, "text/html; charset=utf-8");
    });
    site_.Post("/segments", [this](const httplib::Request& request, httplib::Response& response) {
      httplib::Client client("127.0.0.1", servicePort);
      httplib::Headers headers = {{"Accept-Language", request.get_header_value("Accept-Language")}};
      httplib::MultipartFormDataItems form;  // the server has read the form into its fields
      for (const auto& [name, field] : request.files) form.push_back({name, field.content, field.filename, field.content_type});
      const auto answer = client.Post("/segments", headers, form);
      response.status = answer->status;
      response.set_content(answer->body, "application/json");
    });
    site_.set_keep_alive_timeout(1);  // the browser's idle connection does not hold the stop
    port_ = site_.bind_to_any_port("127.0.0.1");
    serving_ = std::thread([this] { site_.listen_after_bind(); });
  }
  ~CourtSite() {
    site_.stop();
    serving_.join();
  }
  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::string harness;  // the page
  int servicePort = 0;  // where /segments goes

 private:
  httplib::Server site_;
  int port_ = 0;
  std::thread serving_;
};

enum class Reach { OneOrigin, AllowedOrigin, OtherOrigin };

// What the page did with `paragraphs`, asking the service through the court's site, or directly
// from the court's origin, allowed by --allowed-origin or not.
nlohmann::json Outcome(const std::string& paragraphs, Reach reach = Reach::OneOrigin) {
  CourtSite site;
  ServiceLimits limits;
  if (reach == Reach::AllowedOrigin) limits.access.origins = {site.Origin()};
  const RunningService running(limits);
  site.servicePort = running.Port();
  site.harness = Harness(paragraphs, reach == Reach::OneOrigin ? "" : running.Url());
  const tools::ScratchFolder folder;
  WebDriver browser(folder.Path());
  browser.Open(site.Origin() + "/page.html");
  browser.WaitFor("return window.outcome !== undefined", "the page's outcome");
  return browser.Execute("return window.outcome");
}

TEST(WindowsPage, HandsTheServicesListForTheOpenDocumentToTheControl) {
  if (!WebDriver::Available()) GTEST_SKIP() << "chromium and chromedriver are not installed";
  // A title with a manual line break, a table cell, and an empty last paragraph: one record each.
  const nlohmann::json outcome = Outcome(
      R"(["北京市海淀区人民法院\r", "民事\u000B判决书\r", "（2023）京0108民初1234号\r", "原告：张三。\r\u0007",
         "本院认为，原告的请求成立。\r", "审判员　李四\r", "二〇二三年五月六日\r", "书记员　王五\r", "\r"])");
  ASSERT_TRUE(outcome.contains("seginfo")) << outcome;
  const std::string seginfo = outcome["seginfo"];
  EXPECT_EQ(outcome["handed"], seginfo);
  EXPECT_EQ(outcome["same"], true) << "the control is given the open document";
  std::size_t records = 1;
  for (std::size_t at = seginfo.find("▲"); at != std::string::npos; at = seginfo.find("▲", at + 1)) ++records;
  EXPECT_EQ(records, 9u) << seginfo;
  EXPECT_NE(seginfo.find("民事 判决书▼WritName"), std::string::npos) << seginfo;
  EXPECT_NE(seginfo.find("▼CourtName▼"), std::string::npos) << seginfo;
}

// From the court's own origin, as the recipe's --allowed-origin lets it; another origin's page is
// refused, and the page says so.
TEST(WindowsPage, AsksAcrossOriginsWhereTheServiceAllowsThePage) {
  if (!WebDriver::Available()) GTEST_SKIP() << "chromium and chromedriver are not installed";
  const std::string paragraphs = R"(["北京市海淀区人民法院\r", "民事判决书\r", "本院认为，原告的请求成立。\r"])";
  const nlohmann::json allowed = Outcome(paragraphs, Reach::AllowedOrigin);
  EXPECT_TRUE(allowed.contains("seginfo")) << allowed;
  const nlohmann::json refused = Outcome(paragraphs, Reach::OtherOrigin);
  ASSERT_TRUE(refused.contains("error")) << refused;
  EXPECT_NE(refused["error"].get<std::string>().find("--allowed-origin"), std::string::npos) << refused;
}

TEST(WindowsPage, SaysTheServicesRefusalWithItsCode) {
  if (!WebDriver::Available()) GTEST_SKIP() << "chromium and chromedriver are not installed";
  const nlohmann::json outcome = Outcome(R"(["\r", " \r"])");
  EXPECT_EQ(outcome["code"], "input.no-text") << outcome;
  EXPECT_EQ(outcome["error"], "文书中没有文字");
}

}  // namespace
}  // namespace service::testing
