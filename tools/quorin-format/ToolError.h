#pragma once
// The two ways the tool fails, each with its exit status: bad input (a file, an option, a
// parameter string or a document the tool cannot use) and a formatting run that failed.

#include <stdexcept>
#include <string>

namespace tools {

inline constexpr int kExitBadInput = 2;
inline constexpr int kExitRunFailed = 1;

class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RunFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tools
