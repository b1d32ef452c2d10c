#include "tools/service/HttpService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "tools/messages/Language.h"
#include "tools/quorin-format/VersionText.h"
#include "tools/service/FormatService.h"
#include "tools/service/RunGate.h"
#include "tools/service/ServiceError.h"
#include "tools/service/WebAssets.h"

namespace service {
namespace {

using Json = nlohmann::ordered_json;

void AnswerError(httplib::Response& response, int status, const std::string& cause, const std::string& message) {
  response.status = status;
  response.set_content(Json{{"error", message}, {"cause", cause}}.dump(-1, ' ', false, Json::error_handler_t::replace),
                       "application/json");
}

std::map<std::string, std::string> FieldsOf(const httplib::Request& request) {
  if (!request.is_multipart_form_data())
    throw ServiceError(400, "bad request", "send the document as a multipart form (multipart/form-data)");
  std::map<std::string, std::string> fields;
  for (const auto& [name, field] : request.files)
    if (!fields.emplace(name, field.content).second) throw ServiceError(400, "bad request", "the field " + name + " is given twice");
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
  explicit Parts(ServiceLimits given)
      : limits(given), gate(given.maxRunning > 0 ? given.maxRunning
                                                 : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}

  using Handling = ServiceAnswer (*)(const FormatRequest&, const ServiceLimits&);

  void Post(const std::string& path, Handling handling) {
    server.Post(path, [this, handling](const httplib::Request& request, httplib::Response& response) {
      try {
        FormatRequest read = ReadFormatRequest(FieldsOf(request));
        read.language = messages::LanguageOfAcceptLanguage(request.get_header_value("Accept-Language"));
        const ServiceLimits& bounds = limits;
        Answer(response, gate.Run([read = std::move(read), handling, bounds] { return handling(read, bounds); },
                                  limits.timeLimit));
      } catch (const ServiceError& error) {
        if (error.Status() == 503) response.set_header("Retry-After", "5");
        AnswerError(response, error.Status(), error.Cause(), error.what());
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
    server.Get(R"(/[a-z.]*)", [](const httplib::Request& request, httplib::Response& response) {
      const WebAsset* asset = FindWebAsset(request.path);
      if (!asset) return AnswerError(response, 404, "not found", "no page " + request.path);
      response.set_content(std::string(asset->body), std::string(asset->contentType));
    });
    // What the server refuses itself (an oversized body, an unknown path) is answered in JSON too.
    server.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
      if (!response.body.empty()) return;
      if (response.status == 413)
        return AnswerError(response, 413, "body size",
                           "the request is larger than the limit of " + std::to_string(limits.maxBodyBytes) + " bytes");
      if (response.status == 404) return AnswerError(response, 404, "not found", "no such address: " + request.path);
      AnswerError(response, response.status, "bad request", "the request could not be served");
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
      std::string message = "internal error";
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        message += std::string(": ") + e.what();
      } catch (...) {
      }
      AnswerError(response, 500, "internal", message);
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
  // Stop() may come before Serve() has begun to listen, when the server's own stop does nothing.
  std::atomic<bool> serveCalled{false}, serveReturned{false}, stopRequested{false};
  std::atomic<int> listening{-1};
  RunGate gate;  // before the server: the server's handlers are gone before the gate waits
  httplib::Server server;
};

HttpService::HttpService(ServiceLimits limits) : parts_(std::make_unique<Parts>(limits)) { parts_->Routes(); }

HttpService::~HttpService() { Stop(); }

int HttpService::Bind(const std::string& host, int port) {
  const bool bound = port == 0 ? (port = parts_->server.bind_to_any_port(host)) > 0 : parts_->server.bind_to_port(host, port);
  if (!bound) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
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
