#include "tools/quorin-format/BatchProgress.h"

#include <algorithm>
#include <cstdio>

#include "tools/messages/Catalogue.h"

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
    const bool named = record.error.starts_with(record.input);
    out_ << "quorin-format: " << (named ? "" : record.input + ": ") << OneLine(record.error) << '\n';
  }
  if (terminal_) {
    const double seconds = std::max(Seconds(), 1e-3);
    out_ << "quorin-format: " << done_ << "/" << total_ << " files, " << failed_ << " failed, "
         << OneDecimal(done_ / seconds) << " files/s";
  }
  out_.flush();
}

void BatchProgressLine::Summary(const std::vector<BatchRecord>& records) {
  ClearLine();
  const auto count = [&records](auto... statuses) {
    return std::count_if(records.begin(), records.end(), [&](const BatchRecord& r) { return ((r.status == statuses) || ...); });
  };
  const double seconds = Seconds();
  out_ << "quorin-format: formatted " << count(BatchStatus::Formatted) << " of " << records.size() << " files";
  std::string others;
  for (const auto& [number, what] : {std::pair{count(BatchStatus::BadInput, BatchStatus::RunFailed), "failed"},
                                     std::pair{count(BatchStatus::Skipped), "skipped"},
                                     std::pair{count(BatchStatus::Kept), "kept"},
                                     std::pair{count(BatchStatus::NotDone), "not done"}})
    if (number) others += (others.empty() ? "" : ", ") + std::to_string(number) + " " + what;
  if (!others.empty()) out_ << " (" << others << ")";
  out_ << " in " << OneDecimal(seconds) << " s (" << OneDecimal(records.size() / std::max(seconds, 1e-3))
       << " files/s)\n";
  const auto close = std::count_if(records.begin(), records.end(),
                                   [](const BatchRecord& r) { return !r.summary.closeDecisions.empty(); });
  if (close) out_ << "quorin-format: " << messages::Text(messages::Say("close.batch", std::to_string(close))) << '\n';
  out_.flush();
}

}  // namespace tools
