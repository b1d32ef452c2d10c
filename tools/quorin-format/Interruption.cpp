#include "tools/quorin-format/Interruption.h"

#include <signal.h>

#include <atomic>

namespace tools {
namespace {

std::atomic<int> requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

struct sigaction previousInterrupt {}, previousTerminate {};

extern "C" void RequestStop(int signal) { requested.store(signal); }

// A signal ignored when the tool started (a background job of a script, nohup) stays ignored.
void Catch(int signal, struct sigaction& previous) {
  ::sigaction(signal, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = RequestStop;
  action.sa_flags = SA_RESETHAND;  // the second signal takes the system's way
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

StopOnSignals::StopOnSignals() {
  Catch(SIGINT, previousInterrupt);
  Catch(SIGTERM, previousTerminate);
}

StopOnSignals::~StopOnSignals() {
  ::sigaction(SIGINT, &previousInterrupt, nullptr);
  ::sigaction(SIGTERM, &previousTerminate, nullptr);
}

int StopSignal() { return requested.load(); }

const char* SignalName(int signal) { return signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "a signal"; }

}  // namespace tools
