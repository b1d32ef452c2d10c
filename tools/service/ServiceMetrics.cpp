#include "tools/service/ServiceMetrics.h"

#include <sstream>

namespace service {

ServiceMetrics::ServiceMetrics() : bounds_{0.05, 0.1, 0.25, 0.5, 1, 2.5, 5, 10, 30, 60}, buckets_(bounds_.size() + 1) {}

void ServiceMetrics::Count(const std::string& route, int status, double seconds, bool run) {
  const std::lock_guard lock(mutex_);
  ++requests_[{route, status}];
  if (!run) return;
  std::size_t bucket = 0;
  while (bucket < bounds_.size() && seconds > bounds_[bucket]) ++bucket;
  ++buckets_[bucket];
  ++runs_;
  runSeconds_ += seconds;
}

std::string ServiceMetrics::Text(int running) const {
  const std::lock_guard lock(mutex_);
  std::ostringstream out;
  out << "# HELP quorin_requests_total Requests answered, by route and status.\n"
      << "# TYPE quorin_requests_total counter\n";
  for (const auto& [key, count] : requests_)
    out << "quorin_requests_total{route=\"" << key.first << "\",status=\"" << key.second << "\"} " << count << '\n';
  out << "# HELP quorin_run_seconds Time of formatting runs, from the request read to the answer made.\n"
      << "# TYPE quorin_run_seconds histogram\n";
  long long cumulative = 0;
  for (std::size_t i = 0; i < buckets_.size(); ++i) {
    cumulative += buckets_[i];
    out << "quorin_run_seconds_bucket{le=\"";
    if (i < bounds_.size()) out << bounds_[i];
    else out << "+Inf";
    out << "\"} " << cumulative << '\n';
  }
  out << "quorin_run_seconds_sum " << runSeconds_ << '\n' << "quorin_run_seconds_count " << runs_ << '\n';
  out << "# HELP quorin_runs_running Formatting runs under way.\n# TYPE quorin_runs_running gauge\n"
      << "quorin_runs_running " << running << '\n';
  return out.str();
}

}  // namespace service
