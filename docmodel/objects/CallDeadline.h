#pragma once
// A time after which every call of a word processor fails, so that a run past its time limit ends
// through its own failure path (the caller's steps see their calls refused and give up) and the
// engine needs no timer of its own.

#include <chrono>
#include <cstdint>
#include <optional>

namespace docmodel {

class CallDeadline {
 public:
  using Clock = std::chrono::steady_clock;
  // Code of a call refused after the deadline; its description reads
  // "docmodel: the run passed its time limit (Object.Member refused)".
  static constexpr std::int32_t kPassedCode = static_cast<std::int32_t>(0x800A1F41);

  void Set(Clock::time_point at) { at_ = at; }
  // Used by docmodel's dispatch entry: whether a call now comes too late.
  bool Passed() const { return at_ && Clock::now() >= *at_; }

 private:
  std::optional<Clock::time_point> at_;
};

}  // namespace docmodel
