#pragma once
// How a program of the tool ends: what it returns, or a failure said in one line on standard
// error ("quorin-format: ...") with the exit status of its kind.

#include <functional>

namespace tools {

// Runs `program` and returns its exit status; BadInput gives kExitBadInput, Stopped 128 + the
// signal (nothing was written), any other exception kExitRunFailed.
int ExitStatusOf(const std::function<int()>& program);

}  // namespace tools
