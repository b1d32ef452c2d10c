#include "tools/quorin-format/Batch.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "files/FileError.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/InputFile.h"
#include "tools/quorin-format/Interruption.h"
#include "tools/quorin-format/OfficeConversion.h"
#include "tools/quorin-format/ScratchFolder.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// A batch lays its outputs out in a tree of its own under the output folder: it makes the folders
// of that tree (a single document's folder must exist).
void MakeOutputFolder(const std::string& output) {
  const fs::path folder = fs::path(output).parent_path();
  std::error_code error;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) throw BadInput(messages::Say("output.folder", output, folder.string(), error.message()));
}

// By the files' modification times, to the nanosecond the system keeps.
bool OutputIsNewer(const std::string& input, const std::string& output) {
  struct stat in {}, out {};
  if (::stat(input.c_str(), &in) != 0 || ::stat(output.c_str(), &out) != 0 || !S_ISREG(out.st_mode)) return false;
  return std::pair(out.st_mtim.tv_sec, out.st_mtim.tv_nsec) > std::pair(in.st_mtim.tv_sec, in.st_mtim.tv_nsec);
}

// A record's words are English, as an error's what() is: the report is read by programs too.
std::string English(const messages::Said& said) { return messages::Text(said, messages::Language::English); }

OutputFormat FormatOfKind(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::Word: return OutputFormat::Docx;
    case DocumentKind::Compound: return OutputFormat::Doc;
    case DocumentKind::Rtf: return OutputFormat::Rtf;
    case DocumentKind::OpenDocument: return OutputFormat::Odt;
    default: return OutputFormat::Dump;
  }
}

// One item as it goes through its group's steps.
struct GroupItem {
  const BatchItem* item;
  BatchRecord* record;
  DocumentKind kind = DocumentKind::Text;
  std::string output;
  OutputFormat format = OutputFormat::Dump;
  fs::path formattedWord;  // the Word file LibreOffice converts into the output
};

// A group's run: what can be known without reading (kept, skipped), LibreOffice's one call for the
// inputs it reads, each file formatted, LibreOffice's one call per output format it writes, and
// the results put in place. Everything between stays in the group's scratch folder.
class GroupRun {
 public:
  GroupRun(std::vector<GroupItem> items, const BatchSettings& settings, std::function<void(BatchRecord&)> finished)
      : items_(std::move(items)), settings_(settings), finished_(std::move(finished)) {}

  void Run() {
    try {
      std::vector<GroupItem*> reading, direct;
      for (auto& item : items_)
        if (Guarded(item, [&] { return Classify(item); })) (ConvertedByOffice(item.kind) ? reading : direct).push_back(&item);
      for (GroupItem* item : direct) Guarded(*item, [&] { return Format(*item, OpenInput(item->item->input, settings_.input)); });
      ConvertInputs(reading);
      ConvertOutputs();
    } catch (const Stopped&) {
      // what is not finished stays "not done"; the scratch folder goes with the group
    }
  }

 private:
  // Runs one step of `item`; a failure finishes it with its status (a stop goes on up). Returns
  // the step's answer, false after a failure.
  template <class Step>
  bool Guarded(GroupItem& item, Step step) {
    if (StopRequested()) throw Stopped();
    try {
      return step();
    } catch (const Stopped&) {
      throw;
    } catch (const BadInput& error) {
      Finish(item, BatchStatus::BadInput, error);
    } catch (const files::FileError& error) {
      Finish(item, BatchStatus::BadInput, error);
    } catch (const std::exception& error) {
      Finish(item, BatchStatus::RunFailed, error);  // RunFailed, or anything else one document brings about
    }
    return false;
  }

  // The record's error in English (the report's technical form) and in the reader's language
  // (the progress line's).
  void Finish(GroupItem& item, BatchStatus status, std::string why = "", std::string said = "") {
    item.record->status = status;
    item.record->output = item.output;
    item.record->error = std::move(why);
    item.record->said = std::move(said);
    finished_(*item.record);
  }
  void Finish(GroupItem& item, BatchStatus status, const std::exception& error) {
    Finish(item, status, error.what(), messages::TextOf(error));
  }
  void Finish(GroupItem& item, BatchStatus status, const messages::Said& why) {
    Finish(item, status, English(why), messages::Text(why));
  }

  // False when the item ends here: kept, skipped, or (thrown) refused by its bytes.
  bool Classify(GroupItem& item) {
    const BatchItem& planned = *item.item;
    item.output = planned.output;
    if (planned.skippedByName) {
      Finish(item, BatchStatus::Skipped, messages::Say("batch.skipped-name", planned.input));
      return false;
    }
    if (planned.format && Kept(item, planned.output)) return false;
    if (planned.format) item.format = *planned.format;
    RequireRegularFile(planned.input);
    item.kind = KindToRead(planned.input, planned.input, settings_.input.encoding);
    if (IsNotAJudgment(item.kind)) {
      Finish(item, BatchStatus::Skipped, NotAJudgment(item.kind, planned.input));
      return false;
    }
    if (planned.format) return true;  // its output was looked at above
    item.format = FormatOfKind(item.kind);
    return !Kept(item, planned.output + ExtensionOf(item.format));
  }

  bool Kept(GroupItem& item, const std::string& output) {
    item.output = output;
    if (!settings_.skipExisting || !OutputIsNewer(item.item->input, output)) return false;
    Finish(item, BatchStatus::Kept, messages::Say("batch.kept", output));
    return true;
  }

  void ConvertInputs(const std::vector<GroupItem*>& reading) {
    if (reading.empty()) return;
    std::vector<fs::path> links;
    for (GroupItem* item : reading) links.push_back(Linked(*item, links.size()));
    GroupConversion converted;
    try {
      converted = ConvertGroupWithOffice(links, "docx", folder_.Path());
    } catch (const BadInput& error) {  // no LibreOffice
      for (GroupItem* item : reading) Finish(*item, BatchStatus::BadInput, error);
      return;
    }
    for (std::size_t i = 0; i < reading.size(); ++i) {
      GroupItem& item = *reading[i];
      const std::string& input = item.item->input;
      if (!converted.converted[i]) {
        Guarded(item, [&]() -> bool { throw BadInput(converted.errors[i]); });
        continue;
      }
      Guarded(item, [&] { return Format(item, OpenConverted(converted.converted[i]->string(), input, item.kind)); });
    }
  }

  // LibreOffice reads each input under a name of the group's own with the extension of what it
  // is: names that lie, or that two folders share, mislead nothing.
  fs::path Linked(const GroupItem& item, std::size_t index) {
    const fs::path folder = folder_.Path() / "in";
    fs::create_directories(folder);
    const fs::path link = folder / (Numbered(index) + "." + OfficeExtensionOf(item.kind));
    fs::create_symlink(fs::absolute(item.item->input), link);
    return link;
  }

  static std::string Numbered(std::size_t index) {
    std::string number = std::to_string(index);
    return std::string(number.size() < 4 ? 4 - number.size() : 0, '0') + number;
  }

  bool Format(GroupItem& item, InputDocument input) {
    const FormatJob job = RunFormatJob(input.file, std::nullopt, settings_.parameters, settings_.host, settings_.strict);
    item.record->summary = job.summary;
    for (const auto& note : input.notes) item.record->notes.push_back(English(note));
    MakeOutputFolder(item.output);
    if (WrittenByOffice(item.format)) {
      const fs::path folder = folder_.Path() / "out";
      fs::create_directories(folder);
      item.formattedWord = folder / (Numbered(std::distance(items_.data(), &item)) + ".docx");
      WriteWordDocument(item.formattedWord.string(), item.output, *job.formatted.wordProcessor, job.formatted.document, &input.file);
      return true;  // finished when LibreOffice has written it
    }
    StageDocument(item.output, item.format, *job.formatted.wordProcessor, job.formatted.document, &input.file).Commit();
    Finish(item, BatchStatus::Formatted);
    return true;
  }

  void ConvertOutputs() {
    std::map<std::string, std::vector<GroupItem*>> byExtension;
    for (auto& item : items_)
      if (!item.formattedWord.empty() && item.record->status == BatchStatus::NotDone)
        byExtension[ExtensionOf(item.format).substr(1)].push_back(&item);
    for (const auto& [extension, writing] : byExtension) {
      std::vector<fs::path> words;
      for (const GroupItem* item : writing) words.push_back(item->formattedWord);
      GroupConversion converted;
      try {
        converted = ConvertGroupWithOffice(words, extension, folder_.Path());
      } catch (const BadInput& error) {
        for (GroupItem* item : writing) Finish(*item, BatchStatus::BadInput, error);
        continue;
      }
      for (std::size_t i = 0; i < writing.size(); ++i) {
        GroupItem& item = *writing[i];
        Guarded(item, [&] {
          if (!converted.converted[i]) throw BadInput(messages::Say("output.unwritable", item.output, converted.errors[i]));
          StageFile(item.output, ReadTextFile(converted.converted[i]->string())).Commit();
          Finish(item, BatchStatus::Formatted);
          return true;
        });
      }
    }
  }

  std::vector<GroupItem> items_;
  const BatchSettings& settings_;
  std::function<void(BatchRecord&)> finished_;
  ScratchFolder folder_;
};

}  // namespace

std::size_t GroupSize(std::size_t items, std::size_t jobs, std::size_t most) {
  jobs = std::max<std::size_t>(jobs, 1);
  const std::size_t rounds = std::max<std::size_t>(1, (items + jobs * most - 1) / (jobs * most));
  return std::clamp<std::size_t>((items + jobs * rounds - 1) / (jobs * rounds), 1, most);
}

std::vector<BatchRecord> RunBatch(const std::vector<BatchItem>& items, const BatchSettings& settings,
                                  const BatchProgress& progress) {
  std::vector<BatchRecord> records(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) records[i].input = items[i].input, records[i].output = items[i].output;
  const std::size_t size = GroupSize(items.size(), settings.jobs);
  std::atomic<std::size_t> next{0};
  std::mutex reporting;
  const auto finished = [&](BatchRecord& record) {
    if (!progress) return;
    const std::lock_guard lock(reporting);
    progress(record);
  };
  const auto work = [&] {
    for (std::size_t first = next.fetch_add(size); first < items.size() && !StopRequested(); first = next.fetch_add(size)) {
      std::vector<GroupItem> group;
      for (std::size_t i = first; i < std::min(first + size, items.size()); ++i)
        group.push_back({&items[i], &records[i], DocumentKind::Text, items[i].output, OutputFormat::Dump, {}});
      try {
        GroupRun(std::move(group), settings, finished).Run();
      } catch (const std::exception& error) {  // the group's scratch folder could not be made
        for (std::size_t i = first; i < std::min(first + size, items.size()); ++i)
          if (records[i].status == BatchStatus::NotDone) {
            records[i].status = BatchStatus::BadInput;
            records[i].error = error.what();
            records[i].said = messages::TextOf(error);
            finished(records[i]);
          }
      }
    }
  };
  const std::size_t workers = std::clamp<std::size_t>(settings.jobs, 1, std::max<std::size_t>((items.size() + size - 1) / size, 1));
  std::vector<std::jthread> threads;
  for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
  work();
  threads.clear();  // joins: every record is written before it leaves
  for (auto& record : records)
    if (record.status == BatchStatus::NotDone) {
      const auto why = messages::Say("batch.not-done", SignalName(StopSignal()));
      record.error = English(why);
      record.said = messages::Text(why);
    }
  return records;
}

int ExitStatusOf(const std::vector<BatchRecord>& records) {
  const auto any = [&](BatchStatus status) {
    return std::any_of(records.begin(), records.end(), [&](const BatchRecord& r) { return r.status == status; });
  };
  if (any(BatchStatus::BadInput)) return kExitBadInput;
  if (any(BatchStatus::RunFailed) || any(BatchStatus::NotDone)) return kExitRunFailed;
  return 0;
}

}  // namespace tools
