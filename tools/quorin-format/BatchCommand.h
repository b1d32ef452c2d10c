#pragma once
// `quorin-format IN... -o FOLDER/`: the batch from the command line.

#include "tools/quorin-format/Options.h"

namespace tools {

// Plans the batch, formats every file (--jobs at once, default one per core), writes --report,
// shows progress on a terminal and a summary on standard error; returns the exit status. Throws
// BadInput for a command that cannot start (see PlanBatch, ReadRunParameters); a bad file is
// reported and the others go on.
int RunBatchCommand(const Options& options);

}  // namespace tools
