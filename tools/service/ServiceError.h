#pragma once
// A request the service answers with an error: the HTTP status, a short cause that a client can
// act on ("body size", "paragraph limit", "time limit", "busy", "bad request", "bad input",
// "run failed"), and a message of the catalogue naming what is wrong, said in the request's
// language; the message's id is the answer's machine-readable error code.

#include <stdexcept>
#include <string>

#include "tools/messages/Catalogue.h"

namespace service {

class ServiceError : public std::runtime_error, public messages::SaidError {
 public:
  ServiceError(int status, std::string cause, messages::Said said)
      : std::runtime_error(messages::Text(said, messages::Language::English)),
        status_(status),
        cause_(std::move(cause)),
        said_(std::move(said)) {}
  // Words that come from elsewhere (a library), said as they are under the code "service.failed".
  ServiceError(int status, std::string cause, const std::string& words)
      : ServiceError(status, std::move(cause), messages::Say("service.failed", words)) {}
  int Status() const { return status_; }
  const std::string& Cause() const { return cause_; }
  const messages::Said& GetSaid() const override { return said_; }

 private:
  int status_;
  std::string cause_;
  messages::Said said_;
};

// The catalogue's message of a failure the tool raised: its own where it has one, its words as
// they are otherwise.
inline messages::Said SaidOf(const std::exception& error) {
  if (const auto* said = dynamic_cast<const messages::SaidError*>(&error); said && !said->GetSaid().id.empty())
    return said->GetSaid();
  return messages::Say("service.failed", error.what());
}

// The form's faults: 400 "bad request".
inline ServiceError BadRequest(messages::Said said) { return ServiceError(400, "bad request", std::move(said)); }

}  // namespace service
