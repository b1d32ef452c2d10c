#pragma once
// One JSON line per request on standard error, for journald or a log collector: when, which
// request, what was asked and answered, how long it took and, on failure, the cause. Never the
// judgment's text or the uploaded file's name: both carry the parties' names.

#include <cstddef>
#include <optional>
#include <string>

namespace service {

struct RequestFacts {
  std::string time;  // UTC, ISO 8601 with milliseconds
  std::string requestId;
  std::string method, path;  // the path without its query
  int status = 0;
  std::size_t bytesIn = 0, bytesOut = 0;
  std::optional<int> paragraphs, pages;  // of a formatting run
  double milliseconds = 0;
  std::string cause;  // of an error answer
};

std::string RequestLogLine(const RequestFacts& facts);

// Now, as RequestFacts::time writes it.
std::string UtcNow();

}  // namespace service
