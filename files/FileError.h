#pragma once
// The one failure of reading or writing a file: which file, and why, in words a clerk can act on.

#include <stdexcept>
#include <string>

namespace files {

class FileError : public std::runtime_error {
 public:
  // "cannot read PATH: REASON" or "cannot write PATH: REASON"; `missing`: there is no such file
  // (or, for a write, no such folder).
  FileError(std::string message, bool missing = false) : std::runtime_error(std::move(message)), missing_(missing) {}
  bool Missing() const { return missing_; }

 private:
  bool missing_;
};

}  // namespace files
