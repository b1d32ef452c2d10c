#pragma once
// The formatting service over HTTP:
//   POST /format    multipart form (file, seginfo, styleinfo, pageinfo, otherinfo, host, output)
//   POST /segments  the same form; the automatic segment list as JSON
//   GET  /health    {"status": "ok", ...}
//   GET  /profiles  {"profiles": [names]}: the court profiles a form's "profile" may name
//   GET  /messages  the catalogue in one language (?lang=zh|en, else Accept-Language)
//   GET  /          the clerk's page (and /app.js, /style.css)
// Errors are JSON {"error": message in the request's language, "code": the catalogue's id,
// "cause": cause} with 400, 404, 413, 422, 500 or 503.

#include <memory>
#include <string>

#include "tools/service/CourtProfiles.h"
#include "tools/service/ServiceLimits.h"

namespace service {

class HttpService {
 public:
  explicit HttpService(ServiceLimits limits, CourtProfiles profiles = {});
  ~HttpService();  // stops serving and waits for runs under way
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // Binds to `host`:`port` (0: any free port) and gives the port. Throws tools::BadInput when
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
