#pragma once
// The machine-readable record of a batch and of a single run, as JSON.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/quorin-format/Batch.h"

namespace tools {

// {"pages", "paragraphs", "blankPageNote", "tightening": [...], "warnings": [...]}
nlohmann::ordered_json SummaryJson(const RunSummary& summary);

// A JSON array, one object per record in their order: "input", "output", "status" ("formatted",
// "bad input" or "run failed"), the summary's members with "warnings" in their technical form,
// "notes" (the warnings in a clerk's words, in the process's language; both null for a failed
// file), "error" and
// "code", its message's catalogue id (both null for a formatted one).
std::string BatchReportJson(const std::vector<BatchRecord>& records);

// "formatted", "bad input" or "run failed".
std::string StatusName(BatchStatus status);

}  // namespace tools
