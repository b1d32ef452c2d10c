#include "tools/quorin-format/BatchCommand.h"

#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <iostream>
#include <thread>

#include "tools/quorin-format/Batch.h"
#include "tools/quorin-format/BatchProgress.h"
#include "tools/quorin-format/BatchReport.h"
#include "tools/quorin-format/Interruption.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {

int RunBatchCommand(const Options& options) {
  const std::vector<BatchItem> items = PlanBatch(options);
  if (items.empty()) throw BadInput(messages::Say("batch.no-files"));
  BatchSettings settings{ReadRunParameters(options.styleinfo, options.pageinfo, options.otherinfo), options.host,
                         options.jobs ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
                         options.strict, {options.encoding}, options.skipExisting};
  BatchProgressLine line(std::cerr, items.size(), ::isatty(STDERR_FILENO) == 1);
  const StopOnSignals stopping;  // a stopped batch still writes its report and leaves no scratch
  const auto records = RunBatch(items, settings, [&](const BatchRecord& record) { line.Finished(record); });
  if (options.report) {
    std::error_code ignored;  // a batch whose files all failed has made no output folder yet
    if (const auto folder = std::filesystem::path(*options.report).parent_path(); !folder.empty())
      std::filesystem::create_directories(folder, ignored);
    WriteFileAtomically(*options.report, BatchReportJson(records));
  }
  line.Summary(records);
  if (options.report) std::cerr << "quorin-format: wrote the report " << *options.report << '\n';
  if (const int signal = StopSignal()) {
    const auto notDone = std::count_if(records.begin(), records.end(), [](const BatchRecord& r) { return r.status == BatchStatus::NotDone; });
    std::cerr << "quorin-format: "
              << messages::Text(messages::Say("batch.stopped", SignalName(signal),
                                              std::to_string(records.size() - notDone), std::to_string(notDone)))
              << '\n';
    return 128 + signal;  // as the shell reports a process the signal ended
  }
  return ExitStatusOf(records);
}

}  // namespace tools
