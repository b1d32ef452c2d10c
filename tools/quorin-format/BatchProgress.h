#pragma once
// What a person running a batch sees: a progress line on a terminal, each failure, and a summary.

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "tools/quorin-format/Batch.h"

namespace tools {

class BatchProgressLine {
 public:
  // `terminal`: `out` is a terminal, so the progress line is drawn (and redrawn in place).
  BatchProgressLine(std::ostream& out, std::size_t total, bool terminal);

  // After each file: a failure gets a line of its own; the progress line is redrawn.
  void Finished(const BatchRecord& record);
  // The closing summary: files formatted, failed, time and rate, and how many have close page
  // decisions to check; the progress line goes.
  void Summary(const std::vector<BatchRecord>& records);

 private:
  double Seconds() const;
  void ClearLine();

  std::ostream& out_;
  std::size_t total_;
  bool terminal_;
  std::size_t done_ = 0, failed_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace tools
