#include "tools/quorin-format/BatchCommand.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <thread>

#include "tools/quorin-format/Batch.h"
#include "tools/quorin-format/BatchProgress.h"
#include "tools/quorin-format/BatchReport.h"
#include "tools/quorin-format/TextFiles.h"
#include "tools/quorin-format/ToolError.h"
#include "tools/quorin-format/ToolLine.h"

namespace tools {

int RunBatchCommand(const Options& options) {
  const std::vector<BatchItem> items = PlanBatch(options);
  if (items.empty()) throw BadInput(messages::Say("batch.no-documents"));
  BatchSettings settings{ReadRunParameters(options.profile, options.styleinfo, options.pageinfo, options.otherinfo), options.host,
                         options.jobs ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
                         options.strict};
  BatchProgressLine line(std::cerr, items.size(), ::isatty(STDERR_FILENO) == 1);
  const auto records = RunBatch(items, settings, [&](const BatchRecord& record) { line.Finished(record); });
  if (options.report) {
    std::error_code ignored;  // a batch whose files all failed has made no output folder yet
    if (const auto folder = std::filesystem::path(*options.report).parent_path(); !folder.empty())
      std::filesystem::create_directories(folder, ignored);
    WriteFileAtomically(*options.report, BatchReportJson(records));
  }
  line.Summary(records);
  if (options.report)
    std::cerr << ToolLine(messages::Say("batch.wrote-report", *options.report)) << '\n';
  return ExitStatusOf(records);
}

}  // namespace tools
