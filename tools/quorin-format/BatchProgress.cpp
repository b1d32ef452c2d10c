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
  if (record.status != BatchStatus::Formatted) {
    ++failed_;
    const std::string& shown = record.shown.empty() ? record.error : record.shown;
    const bool named = shown.starts_with(record.input);
    const std::string line = named ? shown : messages::Text(messages::Say("batch.failed-file", record.input, shown));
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
  const auto failed = std::count_if(records.begin(), records.end(),
                                    [](const BatchRecord& r) { return r.status != BatchStatus::Formatted; });
  const double seconds = Seconds();
  const std::string rate = OneDecimal(records.size() / std::max(seconds, 1e-3));
  const std::string total = std::to_string(records.size()), formatted = std::to_string(records.size() - failed);
  out_ << ToolLine(failed ? messages::Say("batch.done-failed", total, formatted, OneDecimal(seconds), rate, std::to_string(failed))
                      : messages::Say("batch.done", total, formatted, OneDecimal(seconds), rate))
       << '\n';
  out_.flush();
}

}  // namespace tools
