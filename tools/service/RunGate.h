#pragma once
// How many runs the service makes at once, and how long a request waits for its run. The check
// of the count and its increment happen under one lock, so no more than the capacity ever run.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "tools/service/FormatService.h"

namespace service {

class RunGate {
 public:
  explicit RunGate(int maxRunning);
  // Waits until no run is left (a run past its time limit still finishes before the gate goes).
  ~RunGate();
  RunGate(const RunGate&) = delete;
  RunGate& operator=(const RunGate&) = delete;

  // Runs `work` on a thread of its own and gives its answer. Throws ServiceError 503 "busy" when
  // `maxRunning` runs are under way, 503 "time limit" when `work` has not finished after
  // `timeLimit` (it then finishes unseen, still counted against `maxRunning`), and what `work`
  // throws.
  ServiceAnswer Run(std::function<ServiceAnswer()> work, std::chrono::milliseconds timeLimit);

  int Running() const;
  int Capacity() const { return maxRunning_; }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
  };
  std::shared_ptr<State> state_;
  int maxRunning_;
};

}  // namespace service
