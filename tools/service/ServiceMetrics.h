#pragma once
// What the service has done since it started, in the Prometheus text format (GET /metrics):
// requests by route and status, the time of formatting runs as a histogram, runs under way, and
// runs refused as busy or stopped at the time limit.

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace service {

class ServiceMetrics {
 public:
  ServiceMetrics();
  // One answered request; `run` when it was a formatting run (POST /format, /segments).
  void Count(const std::string& route, int status, double seconds, bool run);
  // The exposition, with the runs under way at this moment.
  std::string Text(int running) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, int>, long long> requests_;
  std::vector<double> bounds_;     // seconds, ascending; +Inf after them
  std::vector<long long> buckets_;  // runs at most each bound (cumulative when written)
  long long runs_ = 0;
  double runSeconds_ = 0;
};

}  // namespace service
