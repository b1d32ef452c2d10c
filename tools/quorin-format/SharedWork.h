#pragma once
// Items 0 … count-1 worked on by a few threads of their own, each taking the next item left, while
// the caller goes on with something else.

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tools {

class SharedWork {
 public:
  // `threads` is capped by the machine's cores and by `count`; there is at least one.
  SharedWork(std::size_t count, unsigned threads, std::function<void(std::size_t)> work);
  ~SharedWork();  // waits; a failure is then dropped
  SharedWork(const SharedWork&) = delete;
  SharedWork& operator=(const SharedWork&) = delete;

  // Waits for the threads; rethrows the first failure. After a failure no further item is
  // started, so some may be left undone.
  void Wait();

 private:
  void Work();

  std::function<void(std::size_t)> work_;
  std::size_t count_;
  std::atomic<std::size_t> next_ = 0;
  std::mutex failing_;
  std::exception_ptr failure_;
  std::vector<std::jthread> threads_;
};

}  // namespace tools
