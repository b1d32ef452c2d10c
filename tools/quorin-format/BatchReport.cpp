#include "tools/quorin-format/BatchReport.h"

namespace tools {

nlohmann::ordered_json SummaryJson(const RunSummary& summary, messages::Language language) {
  nlohmann::ordered_json close = nlohmann::ordered_json::array();
  for (const CloseDecision& decision : summary.closeDecisions)
    close.push_back({{"decision", KindName(decision.kind)},
                     {"page", decision.page},
                     {"moreRoom", decision.more},
                     {"lessRoom", decision.less},
                     {"message", messages::Text(SayCloseDecision(decision), language)}});
  return {{"pages", summary.pages},
          {"paragraphs", summary.paragraphs},
          {"blankPageNote", summary.blankPageNote},
          {"tightening", summary.tightening},
          {"warnings", summary.warnings},
          {"closeDecisions", close}};
}

std::string StatusName(BatchStatus status) {
  switch (status) {
    case BatchStatus::Formatted: return "formatted";
    case BatchStatus::BadInput: return "bad input";
    case BatchStatus::RunFailed: return "run failed";
    case BatchStatus::Skipped: return "skipped";
    case BatchStatus::Kept: return "kept";
    case BatchStatus::NotDone: return "not done";
  }
  return "run failed";
}

std::string BatchReportJson(const std::vector<BatchRecord>& records) {
  nlohmann::ordered_json report = nlohmann::ordered_json::array();
  for (const auto& record : records) {
    const bool formatted = record.status == BatchStatus::Formatted;
    nlohmann::ordered_json entry = {{"input", record.input}, {"output", record.output}, {"status", StatusName(record.status)}};
    const nlohmann::ordered_json summary = SummaryJson(record.summary);
    for (auto it = summary.begin(); it != summary.end(); ++it) entry[it.key()] = formatted ? *it : nullptr;
    entry["notes"] = record.notes;
    entry["error"] = formatted ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(record.error);
    report.push_back(std::move(entry));
  }
  // Invalid UTF-8 in a file name or message is replaced rather than refused.
  return report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace tools
