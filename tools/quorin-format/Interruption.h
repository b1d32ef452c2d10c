#pragma once
// SIGINT (Ctrl-C) and SIGTERM ask a batch to stop rather than kill it: the files under way finish
// or are abandoned, LibreOffice is stopped, scratch folders go, and the report says what finished
// and what did not. A second signal kills the tool as the system would.

#include <stdexcept>

namespace tools {

// While one lives, SIGINT and SIGTERM set the stop request instead of ending the process (one
// that was ignored when the tool started stays ignored); the earlier handlers come back with its
// end.
class StopOnSignals {
 public:
  StopOnSignals();
  ~StopOnSignals();
  StopOnSignals(const StopOnSignals&) = delete;
  StopOnSignals& operator=(const StopOnSignals&) = delete;
};

// The signal that asked to stop (SIGINT, SIGTERM), or 0.
int StopSignal();
inline bool StopRequested() { return StopSignal() != 0; }

// "SIGINT", "SIGTERM", for messages.
const char* SignalName(int signal);

// Thrown by work that sees the stop request (a LibreOffice conversion then stopped).
class Stopped : public std::runtime_error {
 public:
  Stopped() : std::runtime_error("stopped by a signal") {}
};

}  // namespace tools
