#pragma once
// The formatting service over HTTP:
//   POST /format    multipart form (file, seginfo, styleinfo, pageinfo, otherinfo, host, output)
//   POST /segments  the same form; the automatic segment list as JSON
//   GET  /health    {"status": "ok", ...}: the service is alive
//   GET  /ready     200 when it can take a run of any kind now, else 503 naming what lacks
//   GET  /metrics   the Prometheus text format
//   GET  /openapi.yaml  the description of every request, field and error
//   GET  /          the clerk's page (and /app.js, /style.css)
// Errors are JSON {"error": message, "cause": cause, "request_id": id} with 400, 404, 405, 413,
// 422, 500 or 503; every answer carries X-Request-Id (the request's own, or one made), and every
// request is one JSON line of the log.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/service/ServiceLimits.h"

namespace service {

struct Route {
  std::string method, path;
};

// The routes the service answers and their methods: what a 405's Allow names and what
// openapi.yaml describes (its test compares the two).
const std::vector<Route>& ServiceRoutes();

class HttpService {
 public:
  // `log` takes each request's log line; standard error when none is given.
  explicit HttpService(ServiceLimits limits, std::function<void(const std::string&)> log = {});
  ~HttpService();  // stops serving and waits for runs under way
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // Binds to `host`:`port` (0: any free port) and gives the port. Throws std::runtime_error when
  // the address cannot be bound.
  int Bind(const std::string& host, int port);
  // Answers requests until Stop(); requests run in parallel, each on its own document.
  void Serve();
  // Safe from any thread.
  void Stop();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace service
