#include "tools/service/HttpService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <iostream>
#include <map>
#include <optional>

#include "tools/messages/Language.h"
#include "tools/quorin-format/OfficeConversion.h"
#include "tools/quorin-format/ToolError.h"
#include "tools/quorin-format/VersionText.h"
#include "tools/service/ConnectionGuard.h"
#include "tools/service/FormFields.h"
#include "tools/service/FormatService.h"
#include "tools/service/RequestOrigin.h"
#include "tools/service/RequestId.h"
#include "tools/service/RequestLog.h"
#include "tools/service/RunGate.h"
#include "tools/service/ServiceError.h"
#include "tools/service/ServiceMetrics.h"
#include "tools/service/WebAssets.h"

namespace service {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRequestIdHeader = "X-Request-Id";

// The request's id, taken from the request or made, on the answer: once per request.
const std::string& RequestIdFor(const httplib::Request& request, httplib::Response& response) {
  if (!response.has_header(kRequestIdHeader))
    response.set_header(kRequestIdHeader, RequestIdOf(request.get_header_value(kRequestIdHeader)));
  return response.headers.find(kRequestIdHeader)->second;
}

// The language a request asks its answer in: Chinese unless Accept-Language prefers English.
messages::Language LanguageOf(const httplib::Request& request) {
  return messages::LanguageOfAcceptLanguage(request.get_header_value("Accept-Language"));
}

// An error's answer: the message in the request's language, its catalogue id as the stable code a
// program tests, the cause and the request's id.
void AnswerError(const httplib::Request& request, httplib::Response& response, int status, const std::string& cause,
                 const messages::Said& said) {
  response.status = status;
  const Json body{{"error", messages::Text(said, LanguageOf(request))},
                  {"code", said.id},
                  {"cause", cause},
                  {"request_id", RequestIdFor(request, response)}};
  response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
  response.set_header("Content-Language", LanguageOf(request) == messages::Language::Chinese ? "zh-CN" : "en");
}

// Every message of the catalogue in one language ("zh" or "en" by ?lang=, else Accept-Language):
// the page's words and the kinds' names.
void AnswerMessages(const httplib::Request& request, httplib::Response& response) {
  const std::string asked = request.get_param_value("lang");
  const messages::Language language = asked == "en"   ? messages::Language::English
                                      : asked == "zh" ? messages::Language::Chinese
                                                      : LanguageOf(request);
  Json all = Json::object();
  for (const auto& message : messages::AllMessages())
    all[std::string(message.id)] = std::string(language == messages::Language::Chinese ? message.chinese : message.english);
  response.set_content(Json{{"language", language == messages::Language::Chinese ? "zh" : "en"}, {"messages", all}}.dump(),
                       "application/json");
}

// When this worker thread began on its current request (a connection's requests are served one
// after another on one thread).
thread_local std::optional<std::chrono::steady_clock::time_point> requestBegan;

std::optional<int> SummaryNumber(const httplib::Response& response, const char* key) {
  const Json summary = Json::parse(response.get_header_value("X-Quorin-Summary"), nullptr, false);
  if (summary.is_object() && summary.contains(key) && summary[key].is_number_integer()) return summary[key].get<int>();
  return std::nullopt;
}

std::string CauseOf(const httplib::Response& response) {
  if (response.status < 400) return {};
  const Json body = Json::parse(response.body, nullptr, false);
  return body.is_object() && body.contains("cause") && body["cause"].is_string() ? body["cause"].get<std::string>() : "";
}

void Answer(httplib::Response& response, const ServiceAnswer& answer) {
  response.status = 200;
  if (!answer.fileName.empty())
    response.set_header("Content-Disposition", "attachment; filename=\"" + answer.fileName + "\"");
  if (!answer.summary.empty()) response.set_header("X-Quorin-Summary", answer.summary);
  response.set_content(answer.body, answer.contentType);
}

// A request may send its headers and a body of the limit, with the form's framing besides; an
// address holds by default twice the connections served at once.
ConnectionLimits ResolvedConnectionLimits(const ServiceLimits& service) {
  ConnectionLimits limits = service.connections;
  if (limits.perAddress <= 0) limits.perAddress = 2 * service.maxConnections;
  limits.requestBytes = limits.headerBytes + service.maxBodyBytes + 64 * 1024;
  return limits;
}

// The server's queue of accepted connections: each is admitted by the guard before a worker takes
// it, and released when the worker is done with it.
class GuardedQueue : public httplib::TaskQueue {
 public:
  GuardedQueue(ConnectionGuard& guard, const std::atomic<int>& listening, std::size_t workers)
      : guard_(guard), listening_(listening), pool_(workers) {}

  void enqueue(std::function<void()> connection) override {
    std::vector<std::string> keys = guard_.AdmitAccepted(listening_);
    pool_.enqueue([this, connection = std::move(connection), keys = std::move(keys)] {
      connection();
      for (const auto& key : keys) guard_.Release(key);
    });
  }
  void shutdown() override { pool_.shutdown(); }

 private:
  ConnectionGuard& guard_;
  const std::atomic<int>& listening_;
  httplib::ThreadPool pool_;
};

std::string VersionLine() {
  const std::string text = tools::VersionText();
  return text.substr(0, text.find('\n'));
}

}  // namespace

struct HttpService::Parts {
  // A run past its limit stops at its next call of the word processor, and LibreOffice within
  // what is left of it: stopping waits for runs that long and a little more.
  Parts(ServiceLimits given, std::function<void(const std::string&)> logLine, CourtProfiles offered)
      : limits(given),
        log(std::move(logLine)),
        profiles(std::move(offered)),
        guard(ResolvedConnectionLimits(given)),
        gate(given.maxRunning > 0 ? given.maxRunning : static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
             given.timeLimit + std::chrono::seconds(5)) {}

  using Handling = ServiceAnswer (*)(const FormatRequest&, const ServiceLimits&);

  void Post(const std::string& path, Handling handling) {
    server.Post(path, [this, handling](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& content) {
      try {
        const auto fields = ReadFormFields(request, content, limits.maxBodyBytes);
        guard.RequestRead(request.remote_addr, request.remote_port);
        FormatRequest read = ReadFormatRequest(fields);
        read.language = LanguageOf(request);
        ApplyProfile(read, profiles);
        const ServiceLimits& bounds = limits;
        Answer(response, gate.Run([read = std::move(read), handling, bounds] { return handling(read, bounds); },
                                  limits.timeLimit));
      } catch (const ServiceError& error) {
        if (error.Status() == 503) response.set_header("Retry-After", "5");
        if (error.Status() == 413 || error.Status() == 400) response.set_header("Connection", "close");  // the rest of the body is not read
        if (error.Cause() == "libreoffice" || error.Cause() == "pdf") CheckOffice();
        AnswerError(request, response, error.Status(), error.Cause(), error.GetSaid());
      }
    });
  }

  // Whether LibreOffice, which old formats and PDF need, is there: at start and after a failed
  // conversion, not on every probe.
  void CheckOffice() {
    try {
      tools::OfficeProgram(tools::OfficeUse::Serving);
      officeFound = true;
    } catch (const std::exception&) {
      officeFound = false;
    }
  }

  // GET /ready: 200 when the service can take a run of any kind now; else 503 naming what lacks.
  void AnswerReady(const httplib::Request& request, httplib::Response& response) {
    Json lacking = Json::array();
    if (!officeFound) lacking.push_back("libreoffice");
    if (gate.Running() >= gate.Capacity()) lacking.push_back("busy");
    response.status = lacking.empty() ? 200 : 503;
    Json body{{"status", lacking.empty() ? "ready" : "not ready"}, {"lacking", lacking}, {"request_id", RequestIdFor(request, response)}};
    response.set_content(body.dump(), "application/json");
  }

  // The methods a route does not take are answered 405 with the ones it takes.
  void RefuseOtherMethods() {
    std::map<std::string, std::vector<std::string>> methods;
    for (const Route& route : ServiceRoutes()) methods[route.path].push_back(route.method);
    for (const auto& [path, allowed] : methods) {
      std::string allow;
      for (const auto& method : allowed) allow += (allow.empty() ? "" : ", ") + method;
      const auto refuse = [allow](const httplib::Request& request, httplib::Response& response) {
        response.set_header("Allow", allow);
        AnswerError(request, response, 405, "method", messages::Say("service.method", request.method, request.path, allow));
      };
      const auto takes = [&](const char* method) { return std::find(allowed.begin(), allowed.end(), method) != allowed.end(); };
      if (!takes("GET")) server.Get(path, refuse);
      if (!takes("POST")) server.Post(path, refuse);
      server.Put(path, refuse);
      server.Delete(path, refuse);
      server.Patch(path, refuse);
    }
  }

  // After every answer: its log line and its count.
  void Logged(const httplib::Request& request, const httplib::Response& response) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = requestBegan ? std::chrono::duration<double>(now - *requestBegan).count() : 0;
    requestBegan.reset();
    RequestFacts facts;
    facts.time = UtcNow();
    facts.requestId = response.get_header_value(kRequestIdHeader);
    facts.method = request.method;
    facts.path = request.path;
    facts.status = response.status;
    facts.bytesIn = static_cast<std::size_t>(std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10));
    facts.bytesOut = response.body.size();
    facts.paragraphs = SummaryNumber(response, "paragraphs");
    facts.pages = SummaryNumber(response, "pages");
    facts.milliseconds = seconds * 1000;
    facts.cause = CauseOf(response);
    log(RequestLogLine(facts));
    const bool known = std::any_of(ServiceRoutes().begin(), ServiceRoutes().end(), [&](const Route& r) { return r.path == request.path; });
    const bool run = request.method == "POST" && (request.path == "/format" || request.path == "/segments");
    metrics.Count(known ? request.path : "other", response.status, seconds, run);
  }

  void Routes() {
    // Who asks is checked before a body is read.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      requestBegan = std::chrono::steady_clock::now();
      RequestIdFor(request, response);
      guard.HeadersRead(request.remote_addr, request.remote_port);
      if (request.method != "POST") guard.RequestRead(request.remote_addr, request.remote_port);
      if (const auto refusal = RefusalOf(request, limits.access)) {
        AnswerError(request, response, refusal->status, refusal->cause, refusal->message);
        return httplib::Server::HandlerResponse::Handled;
      }
      if (request.method != "OPTIONS") return httplib::Server::HandlerResponse::Unhandled;
      response.status = 204;  // an allowed origin's preflight
      return httplib::Server::HandlerResponse::Handled;
    });
    server.set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      AddCorsHeaders(request, limits.access, response);
      guard.Answered(request.remote_addr, request.remote_port, response.body.size());
    });
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) { Logged(request, response); });
    Post("/format", &FormatUpload);
    Post("/segments", &SegmentUpload);
    server.Get("/health", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(Json{{"status", "ok"}, {"version", VersionLine()}, {"running", gate.Running()}}.dump(),
                           "application/json");
    });
    server.Get("/ready", [this](const httplib::Request& request, httplib::Response& response) { AnswerReady(request, response); });
    server.Get("/metrics", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(metrics.Text(gate.Running()), "text/plain; version=0.0.4; charset=utf-8");
    });
    server.Get("/messages", AnswerMessages);
    server.Get("/profiles", [this](const httplib::Request&, httplib::Response& response) {
      Json names = Json::array();
      for (const auto& [name, parameters] : profiles) names.push_back(name);
      response.set_content(Json{{"profiles", names}}.dump(), "application/json");
    });
    RefuseOtherMethods();
    server.Get(R"(/[a-z.]*)", [](const httplib::Request& request, httplib::Response& response) {
      const WebAsset* asset = FindWebAsset(request.path);
      if (!asset) return AnswerError(request, response, 404, "not found", messages::Say("service.no-page", request.path));
      response.set_content(std::string(asset->body), std::string(asset->contentType));
    });
    // What the server refuses itself (an oversized body, an unknown path) is answered in JSON too.
    server.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (!response.body.empty()) return;
      if (response.status == 413)
        return AnswerError(request, response, 413, "body size", BodySizeMessage(limits.maxBodyBytes));
      if (response.status == 404)
        return AnswerError(request, response, 404, "not found", messages::Say("service.no-address", request.path));
      AnswerError(request, response, response.status, "bad request", messages::Say("service.not-served"));
    });
    server.set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
      std::string message;
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        message = e.what();
      } catch (...) {
      }
      AnswerError(request, response, 500, "internal", messages::Say("service.internal", message));
    });
    server.set_payload_max_length(limits.maxBodyBytes);
    // Answers go out in several writes; waiting for the client's delayed acknowledgement between
    // them would add tens of milliseconds to every request.
    server.set_tcp_nodelay(true);
    // A connection serves many requests (the library's default closes it after five), and the
    // listening socket is remembered so that Bind can lengthen its queue.
    server.set_keep_alive_max_count(1000);
    // Each open connection holds a worker thread while it waits for its next request: the pool
    // is as large as the connections served at once, and an idle connection is closed after two
    // seconds, so that clients keeping their connections open do not starve new ones. The
    // library takes ownership of the queue it is given.
    server.new_task_queue = [this] { return new GuardedQueue(guard, listening, static_cast<std::size_t>(limits.maxConnections)); };
    server.set_keep_alive_timeout(2);
    server.set_socket_options([this](socket_t socket) {
      httplib::default_socket_options(socket);
      listening = socket;
    });
  }

  ServiceLimits limits;
  std::function<void(const std::string&)> log;
  CourtProfiles profiles;
  ServiceMetrics metrics;
  std::atomic<bool> officeFound{false};
  // Stop() may come before Serve() has begun to listen, when the server's own stop does nothing.
  std::atomic<bool> serveCalled{false}, serveReturned{false}, stopRequested{false};
  std::atomic<int> listening{-1};
  ConnectionGuard guard;  // before the server, which uses it until it is gone
  RunGate gate;  // before the server: the server's handlers are gone before the gate waits
  httplib::Server server;
};

HttpService::HttpService(ServiceLimits limits, std::function<void(const std::string&)> log, CourtProfiles profiles)
    : parts_(std::make_unique<Parts>(limits, log ? std::move(log) : [](const std::string& line) { std::cerr << line + "\n"; },
                                     std::move(profiles))) {
  parts_->CheckOffice();
  parts_->Routes();
}

const std::vector<Route>& ServiceRoutes() {
  static const std::vector<Route> routes = {{"POST", "/format"}, {"POST", "/segments"}, {"GET", "/health"}, {"GET", "/ready"},
                                            {"GET", "/metrics"},  {"GET", "/openapi.yaml"}, {"GET", "/profiles"},
                                            {"GET", "/messages"}, {"GET", "/"}};
  return routes;
}

HttpService::~HttpService() { Stop(); }

int HttpService::Bind(const std::string& host, int port) {
  const bool bound = port == 0 ? (port = parts_->server.bind_to_any_port(host)) > 0 : parts_->server.bind_to_port(host, port);
  if (!bound) throw tools::BadInput(messages::Say("serve.cannot-listen", host + ":" + std::to_string(port)));
  // The library listens with a queue of five: a burst of new connections beyond it would wait a
  // second for the client's retry. Listening again on the bound socket lengthens the queue.
  ::listen(parts_->listening, SOMAXCONN);
  return port;
}

void HttpService::Serve() {
  parts_->serveCalled = true;
  if (!parts_->stopRequested) parts_->server.listen_after_bind();
  parts_->serveReturned = true;
}

void HttpService::Stop() {
  parts_->stopRequested = true;
  if (!parts_->serveCalled) return;
  while (!parts_->server.is_running() && !parts_->serveReturned)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  parts_->server.stop();
}

}  // namespace service
