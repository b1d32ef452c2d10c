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
// "bad input", "run failed", "skipped", "kept" or "not done"), the summary's members (null for a
// file not formatted), "notes" (how it was read) and "error" (why it was not formatted; null for a
// formatted one).
std::string BatchReportJson(const std::vector<BatchRecord>& records);

// "formatted", "bad input", "run failed", "skipped", "kept" or "not done".
std::string StatusName(BatchStatus status);

}  // namespace tools
