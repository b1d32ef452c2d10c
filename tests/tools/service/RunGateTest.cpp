// The gate in front of the service's runs: busy beyond its places, an answer given up at the time
// limit while the run goes on, and a stop that waits for runs under way only as long as its bound.

#include "tools/service/RunGate.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "tools/service/ServiceError.h"

namespace service {
namespace {

using std::chrono::milliseconds;

// The cause of the ServiceError `call` throws, or "" when it throws none.
template <typename Call>
std::string CauseOf(Call call) {
  try {
    call();
  } catch (const ServiceError& error) {
    return error.Cause();
  }
  return "";
}

TEST(RunGate, AnswersBusyAndTimeLimitWhileARunHoldsItsPlace) {
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  {
    RunGate gate(1, milliseconds(100'000));
    const auto held = [released] {
      released.wait();
      return ServiceAnswer{};
    };
    EXPECT_EQ(CauseOf([&] { gate.Run(held, milliseconds(1)); }), "time limit");
    EXPECT_EQ(gate.Running(), 1);
    EXPECT_EQ(CauseOf([&] { gate.Run([] { return ServiceAnswer{}; }, milliseconds(100'000)); }), "busy");
    release->set_value();
  }  // the gate waits for the released run
}

// A run that never ends (nothing stops it: no word processor call of it is refused) does not
// hold the stop for ever.
TEST(RunGate, StoppingWaitsForAStuckRunOnlyAsLongAsItsBound) {
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  auto gate = std::make_unique<RunGate>(1, milliseconds(10));
  EXPECT_EQ(CauseOf([&] {
              gate->Run([released] {
                released.wait();
                return ServiceAnswer{};
              }, milliseconds(1));
            }),
            "time limit");
  gate.reset();
  release->set_value();  // the run, left behind, ends on its own thread
}

}  // namespace
}  // namespace service
