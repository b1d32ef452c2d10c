#include "tools/service/RunGate.h"

#include <future>
#include <thread>

#include "tools/service/ServiceError.h"

namespace service {

RunGate::RunGate(int maxRunning, std::chrono::milliseconds stopLimit)
    : state_(std::make_shared<State>()), maxRunning_(maxRunning), stopLimit_(stopLimit) {}

RunGate::~RunGate() {
  std::unique_lock lock(state_->mutex);
  state_->idle.wait_for(lock, stopLimit_, [&] { return state_->running == 0; });
}

int RunGate::Running() const {
  const std::lock_guard lock(state_->mutex);
  return state_->running;
}

ServiceAnswer RunGate::Run(std::function<ServiceAnswer()> work, std::chrono::milliseconds timeLimit) {
  {
    const std::lock_guard lock(state_->mutex);
    if (state_->running >= maxRunning_)
      throw ServiceError(503, "busy", "all " + std::to_string(maxRunning_) + " runs of this service are under way; try again");
    ++state_->running;
  }
  auto task = std::make_shared<std::packaged_task<ServiceAnswer()>>(std::move(work));
  std::future<ServiceAnswer> answer = task->get_future();
  // The thread holds the task and the count, not the gate: a request that stopped waiting for it
  // leaves it to finish on its own.
  std::thread([task, state = state_] {
    (*task)();
    const std::lock_guard lock(state->mutex);
    if (--state->running == 0) state->idle.notify_all();
  }).detach();
  if (answer.wait_for(timeLimit) == std::future_status::timeout)
    throw ServiceError(503, "time limit",
                       "the run took longer than the limit of " + std::to_string(timeLimit.count()) + " ms");
  return answer.get();
}

}  // namespace service
