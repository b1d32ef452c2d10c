#pragma once
// Who may ask the service: a request must name in its Host one of the names the service is reached
// by (so that a page of another site, through DNS rebinding, cannot read its answers), and a
// browser's POST from a page of another origin is refused unless that origin is allowed (so that
// any page a clerk opens cannot make the clerk's browser post documents). An allowed origin's
// preflight is answered, and its answers carry the headers that let its page read them.

#include <httplib.h>

#include <optional>
#include <set>
#include <string>

namespace service {

struct AccessRules {
  // Host names (without port, compared without case); empty: the loopback names localhost,
  // 127.0.0.1 and ::1.
  std::set<std::string> hosts;
  // Origins as browsers send them ("https://cases.court.example"), compared exactly.
  std::set<std::string> origins;
};

// The names a Host header may give under `rules`.
std::set<std::string> AllowedHosts(const AccessRules& rules);

// The refusal of `request`: the status, cause and message to answer, or nullopt when it may be
// served. An unknown Host is 421 "host"; a POST whose Origin is neither the service's own (the same
// host and port as its Host) nor allowed is 403 "origin"; so is a preflight (OPTIONS) from an
// origin not allowed.
struct Refusal {
  int status;
  std::string cause, message;
};
std::optional<Refusal> RefusalOf(const httplib::Request& request, const AccessRules& rules);

// For a request from an allowed origin, the headers that let its page read the answer (and for a
// preflight, what it may send); nothing for others.
void AddCorsHeaders(const httplib::Request& request, const AccessRules& rules, httplib::Response& response);

}  // namespace service
