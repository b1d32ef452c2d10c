#pragma once
// The machine-readable record of a batch and of a single run, as JSON.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/messages/Language.h"
#include "tools/quorin-format/Batch.h"

namespace tools {

// {"pages", "paragraphs", "blankPageNote", "tightening": [...], "warnings": [...],
// "closeDecisions": [{"decision": "blank-page note" | "tightening", "page", "moreRoom", "lessRoom",
// "message": the clerk's words in `language`}]}
nlohmann::ordered_json SummaryJson(const RunSummary& summary, messages::Language language = messages::ProcessLanguage());

// A JSON array, one object per record in their order: "input", "output", "status" ("formatted",
// "bad input" or "run failed"), the summary's members (null for a failed file) and "error"
// (null for a formatted one).
std::string BatchReportJson(const std::vector<BatchRecord>& records);

// "formatted", "bad input" or "run failed".
std::string StatusName(BatchStatus status);

}  // namespace tools
