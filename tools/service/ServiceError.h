#pragma once
// A request the service answers with an error: the HTTP status and a short cause that a client
// can act on ("body size", "paragraph limit", "time limit", "busy", "bad request", "bad input",
// "run failed"), with a message naming what is wrong.

#include <stdexcept>
#include <string>

namespace service {

class ServiceError : public std::runtime_error {
 public:
  ServiceError(int status, std::string cause, const std::string& message)
      : std::runtime_error(message), status_(status), cause_(std::move(cause)) {}
  int Status() const { return status_; }
  const std::string& Cause() const { return cause_; }

 private:
  int status_;
  std::string cause_;
};

// The form's faults: 400 "bad request".
inline ServiceError BadRequest(const std::string& message) { return ServiceError(400, "bad request", message); }

}  // namespace service
