#include "tools/quorin-format/BatchProgress.h"

#include <algorithm>
#include <cstdio>

#include "tools/messages/Catalogue.h"
#include "tools/quorin-format/ToolLine.h"

namespace tools {
namespace {

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string OneLine(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

}  // namespace

BatchProgressLine::BatchProgressLine(std::ostream& out, std::size_t total, bool terminal)
    : out_(out), total_(total), terminal_(terminal) {}

double BatchProgressLine::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void BatchProgressLine::ClearLine() {
  if (terminal_) out_ << "\r\x1b[K";
}

void BatchProgressLine::Finished(const BatchRecord& record) {
  ++done_;
  ClearLine();
  const bool failed = record.status == BatchStatus::BadInput || record.status == BatchStatus::RunFailed;
  if (failed) ++failed_;
  if (failed || record.status == BatchStatus::Skipped) {
    const std::string& why = record.said.empty() ? record.error : record.said;
    const bool named = why.starts_with(record.input);
    const std::string line = named ? why : messages::Text(messages::Say("batch.failed-file", record.input, why));
    out_ << messages::Text(messages::Say("tool.line", OneLine(line))) << '\n';
  }
  if (terminal_) {
    const double seconds = std::max(Seconds(), 1e-3);
    out_ << ToolLine(messages::Say("batch.progress", std::to_string(done_), std::to_string(total_), std::to_string(failed_),
                                   OneDecimal(done_ / seconds)));
  }
  out_.flush();
}

void BatchProgressLine::Summary(const std::vector<BatchRecord>& records) {
  ClearLine();
  const auto count = [&records](auto... statuses) {
    return std::count_if(records.begin(), records.end(), [&](const BatchRecord& r) { return ((r.status == statuses) || ...); });
  };
  const double seconds = Seconds();
  std::string others;
  for (const auto& [number, what] : {std::pair{count(BatchStatus::BadInput, BatchStatus::RunFailed), "batch.count-failed"},
                                     std::pair{count(BatchStatus::Skipped), "batch.count-skipped"},
                                     std::pair{count(BatchStatus::Kept), "batch.count-kept"},
                                     std::pair{count(BatchStatus::NotDone), "batch.count-not-done"}})
    if (number)
      others += (others.empty() ? "" : messages::Text(messages::Say("batch.count-separator"))) +
                messages::Text(messages::Say(what, std::to_string(number)));
  if (!others.empty()) others = messages::Text(messages::Say("batch.counts", others));
  out_ << ToolLine(messages::Say("batch.done", std::to_string(records.size()), std::to_string(count(BatchStatus::Formatted)),
                                 OneDecimal(seconds), OneDecimal(records.size() / std::max(seconds, 1e-3)), others))
       << '\n';
  const auto close = std::count_if(records.begin(), records.end(),
                                   [](const BatchRecord& r) { return !r.summary.closeDecisions.empty(); });
  if (close) out_ << ToolLine(messages::Say("close.batch", std::to_string(close))) << '\n';
  out_.flush();
}

}  // namespace tools
