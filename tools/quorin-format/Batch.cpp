#include "tools/quorin-format/Batch.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "files/FileError.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

// A batch lays its outputs out in a tree of its own under the output folder: it makes the folders
// of that tree (a single document's folder must exist).
void MakeOutputFolder(const std::string& output) {
  const std::filesystem::path folder = std::filesystem::path(output).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) throw BadInput(messages::Say("output.folder", output, folder.string(), error.message()));
}

// The catalogue's id of a failure's message, for a program reading the report.
std::string CodeOf(const std::exception& error) {
  const auto* said = dynamic_cast<const messages::SaidError*>(&error);
  return said ? said->GetSaid().id : "";
}

BatchRecord FormatItem(const BatchItem& item, const BatchSettings& settings) {
  BatchRecord record;
  record.input = item.input;
  record.output = item.output;
  try {
    const docmodel::docx::WordFile source = ReadDocument(item.input);
    const FormatJob job = RunFormatJob(source, std::nullopt, settings.parameters, settings.host, settings.strict);
    MakeOutputFolder(item.output);
    SaveDocument(item.output, *job.formatted.wordProcessor, job.formatted.document, &source);
    record.summary = job.summary;
  } catch (const BadInput& error) {
    record.status = BatchStatus::BadInput;
    record.error = error.what();
    record.shown = messages::TextOf(error);
    record.code = CodeOf(error);
  } catch (const files::FileError& error) {
    record.status = BatchStatus::BadInput;
    record.error = error.what();
    record.shown = messages::TextOf(error);
    record.code = CodeOf(error);
  } catch (const std::exception& error) {
    // RunFailed, or anything else one document brings about: the others still run.
    record.status = BatchStatus::RunFailed;
    record.error = error.what();
    record.shown = messages::TextOf(error);
    record.code = CodeOf(error);
  }
  return record;
}

}  // namespace

std::vector<BatchRecord> RunBatch(const std::vector<BatchItem>& items, const BatchSettings& settings,
                                  const BatchProgress& progress) {
  std::vector<BatchRecord> records(items.size());
  std::atomic<std::size_t> next{0};
  std::mutex reporting;
  const auto work = [&] {
    for (std::size_t i = next++; i < items.size(); i = next++) {
      records[i] = FormatItem(items[i], settings);
      if (!progress) continue;
      const std::lock_guard lock(reporting);
      progress(records[i]);
    }
  };
  const std::size_t workers = std::clamp<std::size_t>(settings.jobs, 1, std::max<std::size_t>(items.size(), 1));
  std::vector<std::jthread> threads;
  for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
  work();
  threads.clear();  // joins: every record is written before it leaves
  return records;
}

int ExitStatusOf(const std::vector<BatchRecord>& records) {
  const auto any = [&](BatchStatus status) {
    return std::any_of(records.begin(), records.end(), [&](const BatchRecord& r) { return r.status == status; });
  };
  if (any(BatchStatus::BadInput)) return kExitBadInput;
  if (any(BatchStatus::RunFailed)) return kExitRunFailed;
  return 0;
}

}  // namespace tools
