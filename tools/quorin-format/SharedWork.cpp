#include "tools/quorin-format/SharedWork.h"

#include <algorithm>

namespace tools {

SharedWork::SharedWork(std::size_t count, unsigned threads, std::function<void(std::size_t)> work)
    : work_(std::move(work)), count_(count) {
  const std::size_t used =
      std::max<std::size_t>(1, std::min<std::size_t>({threads, std::thread::hardware_concurrency(), count}));
  for (std::size_t i = 0; i < used; ++i) threads_.emplace_back([this] { Work(); });
}

SharedWork::~SharedWork() { threads_.clear(); }

void SharedWork::Wait() {
  threads_.clear();  // joins
  if (failure_) std::rethrow_exception(failure_);
}

void SharedWork::Work() {
  for (std::size_t i; (i = next_++) < count_;) {
    try {
      work_(i);
    } catch (...) {
      const std::lock_guard lock(failing_);
      if (!failure_) failure_ = std::current_exception();
      next_ = count_;  // nothing more is started
    }
  }
}

}  // namespace tools
