#include "tools/service/RequestLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

namespace service {

std::string RequestLogLine(const RequestFacts& facts) {
  nlohmann::ordered_json line = {{"time", facts.time},     {"request_id", facts.requestId}, {"method", facts.method},
                                 {"path", facts.path},     {"status", facts.status},        {"bytes_in", facts.bytesIn},
                                 {"bytes_out", facts.bytesOut}};
  if (facts.paragraphs) line["paragraphs"] = *facts.paragraphs;
  if (facts.pages) line["pages"] = *facts.pages;
  line["ms"] = static_cast<double>(static_cast<long long>(facts.milliseconds * 10 + 0.5)) / 10;
  if (!facts.cause.empty()) line["cause"] = facts.cause;
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];  // room for any year the int holds
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

}  // namespace service
