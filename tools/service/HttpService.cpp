#include "tools/service/HttpService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "tools/quorin-format/VersionText.h"
#include "tools/service/ConnectionGuard.h"
#include "tools/service/FormFields.h"
#include "tools/service/FormatService.h"
#include "tools/service/RequestOrigin.h"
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

void Answer(httplib::Response& response, const ServiceAnswer& answer) {
  response.status = 200;
  if (!answer.fileName.empty())
    response.set_header("Content-Disposition", "attachment; filename=\"" + answer.fileName + "\"");
  if (!answer.summary.empty()) response.set_header("X-Quorin-Summary", answer.summary);
  response.set_content(answer.body, answer.contentType);
}

// The server's workers: the HTTP library's own count.
std::size_t Workers() { return CPPHTTPLIB_THREAD_POOL_COUNT; }

// A request may send its headers and a body of the limit, with the form's framing besides.
ConnectionLimits ResolvedConnectionLimits(const ServiceLimits& service) {
  ConnectionLimits limits = service.connections;
  if (limits.perAddress <= 0) limits.perAddress = static_cast<int>(2 * Workers());
  limits.requestBytes = limits.headerBytes + service.maxBodyBytes + 64 * 1024;
  return limits;
}

// The server's queue of accepted connections: each is admitted by the guard before a worker takes
// it, and released when the worker is done with it.
class GuardedQueue : public httplib::TaskQueue {
 public:
  GuardedQueue(ConnectionGuard& guard, const std::atomic<int>& listening) : guard_(guard), listening_(listening), pool_(Workers()) {}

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
  explicit Parts(ServiceLimits given)
      : limits(given),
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
        const ServiceLimits& bounds = limits;
        Answer(response, gate.Run([read = std::move(read), handling, bounds] { return handling(read, bounds); },
                                  limits.timeLimit));
      } catch (const ServiceError& error) {
        if (error.Status() == 503) response.set_header("Retry-After", "5");
        if (error.Status() == 413 || error.Status() == 400) response.set_header("Connection", "close");  // the rest of the body is not read
        AnswerError(response, error.Status(), error.Cause(), error.what());
      }
    });
  }

  void Routes() {
    // The library takes the queue it is given and deletes it.
    server.new_task_queue = [this] { return new GuardedQueue(guard, listening); };
    // Who asks is checked before a body is read.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      guard.HeadersRead(request.remote_addr, request.remote_port);
      if (request.method != "POST") guard.RequestRead(request.remote_addr, request.remote_port);
      if (const auto refusal = RefusalOf(request, limits.access)) {
        AnswerError(response, refusal->status, refusal->cause, refusal->message);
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
        return AnswerError(response, 413, "body size", BodySizeMessage(limits.maxBodyBytes));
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
  ConnectionGuard guard;  // before the server, which uses it until it is gone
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
