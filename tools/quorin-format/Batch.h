#pragma once
// Formatting many files at once: every item on its own word processor, several groups at a time,
// one failure never stopping the others, every input accounted for. Items go in groups, so that
// the files LibreOffice reads or writes in a group take one start of it each way (its time limit,
// its private profile and its scratch folder are the group's). A stop request (Interruption.h)
// ends the batch after the files under way: the rest are "not done".

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/quorin-format/BatchPlan.h"
#include "tools/quorin-format/FormatJob.h"
#include "tools/quorin-format/InputDocument.h"

namespace tools {

enum class BatchStatus { Formatted, BadInput, RunFailed, Skipped, Kept, NotDone };

struct BatchRecord {
  std::string input;
  std::string output;
  BatchStatus status = BatchStatus::NotDone;
  RunSummary summary;               // of a formatted file
  std::vector<std::string> notes;   // how it was read (a name that lies, text read as GB18030)
  std::string error;                // why a file was not formatted: its failure, or why it was skipped or kept
  std::string said;                 // the same in the reader's language, for the progress lines
};

struct BatchSettings {
  RunParameters parameters;
  docmodel::HostProfile host = docmodel::HostProfile::Word;
  int jobs = 1;
  bool strict = false;        // a file whose segment list names a kind without a style is refused
  InputSettings input;        // --encoding
  bool skipExisting = false;  // an output newer than its input is kept
};

// Called after each item, from the thread that ran it, one call at a time.
using BatchProgress = std::function<void(const BatchRecord& finished)>;

// Formats each item and writes its output, `settings.jobs` groups at once. The records come in
// the order of `items`.
std::vector<BatchRecord> RunBatch(const std::vector<BatchItem>& items, const BatchSettings& settings,
                                  const BatchProgress& progress = {});

// The exit status of a batch: 0 when every file was formatted, skipped or kept, else that of bad
// input when any input was bad, else that of a failed run.
int ExitStatusOf(const std::vector<BatchRecord>& records);

// The number of items a group takes: the batch spread evenly over the rounds its jobs need with
// at most `most` items in a group.
std::size_t GroupSize(std::size_t items, std::size_t jobs, std::size_t most = 16);

}  // namespace tools
