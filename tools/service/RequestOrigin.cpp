#include "tools/service/RequestOrigin.h"

#include "unicode/AsciiCase.h"

namespace service {
namespace {

// The host of a Host header or of an origin's authority, without its port, lower case; IPv6
// addresses without their brackets.
std::string HostOnly(std::string authority) {
  authority = unicode::AsciiLowerCase(authority);
  if (authority.starts_with("[")) return authority.substr(1, authority.find(']') - 1);
  return authority.substr(0, authority.find(':'));
}

// The authority ("host:port") of an origin ("https://host:port"), or "" for one without.
std::string AuthorityOf(const std::string& origin) {
  const auto scheme = origin.find("://");
  return scheme == std::string::npos ? "" : unicode::AsciiLowerCase(origin.substr(scheme + 3));
}

bool Allowed(const AccessRules& rules, const std::string& origin) { return !origin.empty() && rules.origins.contains(origin); }

}  // namespace

std::set<std::string> AllowedHosts(const AccessRules& rules) {
  if (!rules.hosts.empty()) {
    std::set<std::string> hosts;
    for (const auto& host : rules.hosts) hosts.insert(HostOnly(host));
    return hosts;
  }
  return {"localhost", "127.0.0.1", "::1"};
}

std::optional<Refusal> RefusalOf(const httplib::Request& request, const AccessRules& rules) {
  const std::string host = request.get_header_value("Host");
  if (!AllowedHosts(rules).contains(HostOnly(host)))
    return Refusal{421, "host", "this service is not reached as \"" + host.substr(0, 100) + "\" (see --allowed-host)"};
  const std::string origin = request.get_header_value("Origin");
  const bool ownOrigin = !origin.empty() && AuthorityOf(origin) == unicode::AsciiLowerCase(host);
  if (request.method == "OPTIONS" && !Allowed(rules, origin))
    return Refusal{403, "origin", "requests from the page of \"" + origin.substr(0, 100) + "\" are not allowed (see --allowed-origin)"};
  if (request.method == "POST" && request.has_header("Origin") && !ownOrigin && !Allowed(rules, origin))
    return Refusal{403, "origin", "posts from the page of \"" + origin.substr(0, 100) + "\" are not allowed (see --allowed-origin)"};
  return std::nullopt;
}

void AddCorsHeaders(const httplib::Request& request, const AccessRules& rules, httplib::Response& response) {
  const std::string origin = request.get_header_value("Origin");
  if (!Allowed(rules, origin)) return;
  response.set_header("Access-Control-Allow-Origin", origin);
  response.set_header("Vary", "Origin");
  response.set_header("Access-Control-Expose-Headers", "Content-Disposition, X-Quorin-Summary");
  if (request.method != "OPTIONS") return;
  response.set_header("Access-Control-Allow-Methods", "GET, POST");
  response.set_header("Access-Control-Allow-Headers", "Content-Type");
  response.set_header("Access-Control-Max-Age", "600");
}

}  // namespace service
