#pragma once
// Formatting many files at once: every item on its own word processor, several at a time, one
// failure never stopping the others.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/quorin-format/BatchPlan.h"
#include "tools/quorin-format/FormatJob.h"

namespace tools {

enum class BatchStatus { Formatted, BadInput, RunFailed };

struct BatchRecord {
  std::string input;
  std::string output;
  BatchStatus status = BatchStatus::Formatted;
  RunSummary summary;  // of a formatted file
  std::string error;   // the message of a failed one, in English as the report states it
  std::string shown;   // the same in the process's language, as the progress line says it
  std::string code;    // its id in the message catalogue; empty for words from elsewhere
};

struct BatchSettings {
  RunParameters parameters;
  docmodel::HostProfile host = docmodel::HostProfile::Word;
  int jobs = 1;
  bool strict = false;  // a file whose segment list names a kind without a style is refused
};

// Called after each item, from the thread that ran it, one call at a time.
using BatchProgress = std::function<void(const BatchRecord& finished)>;

// Formats each item and writes its output; `settings.jobs` at once. The records come in the
// order of `items`.
std::vector<BatchRecord> RunBatch(const std::vector<BatchItem>& items, const BatchSettings& settings,
                                  const BatchProgress& progress = {});

// The exit status of a batch: 0 when every file was formatted, else that of bad input when any
// input was bad, else that of a failed run.
int ExitStatusOf(const std::vector<BatchRecord>& records);

}  // namespace tools
