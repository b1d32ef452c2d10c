#include "tools/service/HttpService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "tools/quorin-format/ToolError.h"
#include "tools/quorin-format/VersionText.h"
#include "tools/service/FormatService.h"
#include "tools/service/RunGate.h"
#include "tools/service/ServiceError.h"
#include "tools/service/WebAssets.h"

namespace service {
namespace {

using Json = nlohmann::ordered_json;

// The language a request asks its answer in: Chinese unless Accept-Language prefers English.
messages::Language LanguageOf(const httplib::Request& request) {
  return messages::LanguageOfAcceptLanguage(request.get_header_value("Accept-Language"));
}

// An error's answer: the message in the request's language, its catalogue id as the stable code a
// program tests, and the cause.
void AnswerError(httplib::Response& response, const httplib::Request& request, int status, const std::string& cause,
                 const messages::Said& said) {
  response.status = status;
  const Json body = {{"error", messages::Text(said, LanguageOf(request))}, {"code", said.id}, {"cause", cause}};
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

std::map<std::string, std::string> FieldsOf(const httplib::Request& request) {
  if (!request.is_multipart_form_data())
    throw ServiceError(400, "bad request", messages::Say("service.not-multipart"));
  std::map<std::string, std::string> fields;
  for (const auto& [name, field] : request.files)
    if (!fields.emplace(name, field.content).second) throw ServiceError(400, "bad request", messages::Say("service.field-twice", name));
  return fields;
}

void Answer(httplib::Response& response, const ServiceAnswer& answer) {
  response.status = 200;
  if (!answer.fileName.empty())
    response.set_header("Content-Disposition", "attachment; filename=\"" + answer.fileName + "\"");
  if (!answer.summary.empty()) response.set_header("X-Quorin-Summary", answer.summary);
  response.set_content(answer.body, answer.contentType);
}

std::string VersionLine() {
  const std::string text = tools::VersionText();
  return text.substr(0, text.find('\n'));
}

}  // namespace

struct HttpService::Parts {
  Parts(ServiceLimits given, CourtProfiles offered)
      : limits(given),
        profiles(std::move(offered)),
        gate(given.maxRunning > 0 ? given.maxRunning
                                  : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}

  using Handling = ServiceAnswer (*)(const FormatRequest&, const ServiceLimits&);

  void Post(const std::string& path, Handling handling) {
    server.Post(path, [this, handling](const httplib::Request& request, httplib::Response& response) {
      try {
        FormatRequest read = ReadFormatRequest(FieldsOf(request));
        read.language = LanguageOf(request);
        ApplyProfile(read, profiles);
        const ServiceLimits& bounds = limits;
        Answer(response, gate.Run([read = std::move(read), handling, bounds] { return handling(read, bounds); },
                                  limits.timeLimit));
      } catch (const ServiceError& error) {
        if (error.Status() == 503) response.set_header("Retry-After", "5");
        AnswerError(response, request, error.Status(), error.Cause(), error.GetSaid());
      }
    });
  }

  void Routes() {
    Post("/format", &FormatUpload);
    Post("/segments", &SegmentUpload);
    server.Get("/health", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(Json{{"status", "ok"}, {"version", VersionLine()}, {"running", gate.Running()}}.dump(),
                           "application/json");
    });
    server.Get("/messages", AnswerMessages);
    server.Get("/profiles", [this](const httplib::Request&, httplib::Response& response) {
      Json names = Json::array();
      for (const auto& [name, parameters] : profiles) names.push_back(name);
      response.set_content(Json{{"profiles", names}}.dump(), "application/json");
    });
    server.Get(R"(/[a-z.]*)", [](const httplib::Request& request, httplib::Response& response) {
      const WebAsset* asset = FindWebAsset(request.path);
      if (!asset) return AnswerError(response, request, 404, "not found", messages::Say("service.no-page", request.path));
      response.set_content(std::string(asset->body), std::string(asset->contentType));
    });
    // What the server refuses itself (an oversized body, an unknown path) is answered in JSON too.
    server.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (!response.body.empty()) return;
      if (response.status == 413)
        return AnswerError(response, request, 413, "body size",
                           messages::Say("service.body-size", std::to_string(limits.maxBodyBytes)));
      if (response.status == 404)
        return AnswerError(response, request, 404, "not found", messages::Say("service.no-address", request.path));
      AnswerError(response, request, response.status, "bad request", messages::Say("service.not-served"));
    });
    server.set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
      std::string message;
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        message = e.what();
      } catch (...) {
      }
      AnswerError(response, request, 500, "internal", messages::Say("service.internal", message));
    });
    server.set_payload_max_length(limits.maxBodyBytes);
    // Answers go out in several writes; waiting for the client's delayed acknowledgement between
    // them would add tens of milliseconds to every request.
    server.set_tcp_nodelay(true);
    // A connection serves many requests (the library's default closes it after five), and the
    // listening socket is remembered so that Bind can lengthen its queue.
    server.set_keep_alive_max_count(1000);
    server.set_socket_options([this](socket_t socket) {
      httplib::default_socket_options(socket);
      listening = socket;
    });
  }

  ServiceLimits limits;
  CourtProfiles profiles;
  // Stop() may come before Serve() has begun to listen, when the server's own stop does nothing.
  std::atomic<bool> serveCalled{false}, serveReturned{false}, stopRequested{false};
  std::atomic<int> listening{-1};
  RunGate gate;  // before the server: the server's handlers are gone before the gate waits
  httplib::Server server;
};

HttpService::HttpService(ServiceLimits limits, CourtProfiles profiles)
    : parts_(std::make_unique<Parts>(limits, std::move(profiles))) { parts_->Routes(); }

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
