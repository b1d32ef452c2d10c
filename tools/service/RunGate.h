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
  // `stopLimit`: how long the gate, when it goes, waits for runs still under way.
  RunGate(int maxRunning, std::chrono::milliseconds stopLimit);
  // Waits until no run is left, at most `stopLimit` (a run past its time limit stops at its next
  // call of the word processor; one that does not is left to the end of the process).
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
  std::chrono::milliseconds stopLimit_;
};

}  // namespace service
