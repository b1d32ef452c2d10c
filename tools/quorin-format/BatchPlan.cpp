#include "tools/quorin-format/BatchPlan.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "tools/quorin-format/DocumentKind.h"
#include "tools/quorin-format/OutputPath.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

std::string LowerExtension(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// A folder's files are judgments by their names; a file without an extension may be one.
bool IsDocumentName(const fs::path& path) { return !path.has_extension() || KindNamed(path.string()).has_value(); }

// The result takes --to's format, else keeps the input's, except that LibreOffice writes no .wps:
// a Word file then.
BatchItem ItemOf(std::string input, const fs::path& folder, fs::path relative, const Options& options) {
  BatchItem item{std::move(input), "", options.to, false};
  if (options.to) {
    relative.replace_extension(ExtensionOf(*options.to));
  } else if (LowerExtension(relative) == ".wps") {
    relative.replace_extension(".docx");
  }
  try {
    if (!item.format && relative.has_extension()) item.format = OutputFormatOf(relative.string());
  } catch (const BadInput&) {
    // an extension the tool does not write: the input's kind decides
  }
  item.output = (folder / relative).string();
  return item;
}

bool IsHidden(const fs::path& relative) {
  return std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part.string().starts_with("."); });
}

// The files below `folder`, relative to it, sorted by name; none from `outputFolder`,
// which may lie inside it and hold an earlier batch's results.
std::vector<fs::path> DocumentsIn(const fs::path& folder, const fs::path& outputFolder) {
  std::vector<fs::path> found;
  std::error_code error, ignored;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory() && fs::equivalent(it->path(), outputFolder, ignored)) {
      it.disable_recursion_pending();
      continue;
    }
    const fs::path relative = fs::relative(it->path(), folder);
    if (it->is_regular_file() && !IsHidden(relative)) found.push_back(relative);
  }
  if (error) throw BadInput("cannot read the folder " + folder.string() + ": " + error.message());
  std::sort(found.begin(), found.end());
  return found;
}

void RefuseSingleRunOptions(const Options& options) {
  if (options.seginfo) throw BadInput("--seginfo gives the list of one document; a batch classifies each file");
  if (options.dump || options.previewDir || options.showSegments)
    throw BadInput("--dump, --preview and --show-segments take one INPUT; a batch writes its files to -o FOLDER/");
}

void CheckOutputs(const std::vector<BatchItem>& items) {
  std::map<fs::path, const BatchItem*> seen;
  for (const auto& item : items) {
    if (item.skippedByName) continue;
    const fs::path output = fs::path(item.output).lexically_normal();
    if (auto [at, fresh] = seen.emplace(output, &item); !fresh)
      throw BadInput(at->second->input + " and " + item.input + " would both be written to " + item.output +
                     "; give them folders of their own");
    CheckOutputKeepsInput(item.input, item.output, item.format.value_or(OutputFormat::Dump));
  }
}

// The same file, existing or not: one path's normal form, or one file under two names.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal() || fs::equivalent(a, b, error);
}

// The report is checked as the outputs are: it replaces no input, parameter file or formatted file.
void CheckReport(const Options& options, const std::vector<BatchItem>& items) {
  if (!options.report) return;
  const fs::path report(*options.report);
  if (fs::is_directory(report)) throw BadInput(messages::Say("report.is-folder", *options.report));
  for (const auto& item : items) {
    if (SameFile(report, item.input)) throw BadInput(messages::Say("report.is-input", *options.report, item.input));
    if (SameFile(report, item.output)) throw BadInput(messages::Say("report.is-output", *options.report, item.input));
  }
  for (const auto* parameters : {&options.styleinfo, &options.pageinfo, &options.otherinfo})
    if (*parameters && SameFile(report, **parameters)) throw BadInput(messages::Say("report.is-parameters", *options.report, **parameters));
}

}  // namespace

bool IsBatch(const Options& options) {
  return options.inputs.size() > 1 || (options.output && options.output->ends_with('/')) || options.jobs ||
         options.report || options.skipExisting || std::any_of(options.inputs.begin(), options.inputs.end(), [](const std::string& input) {
           return fs::is_directory(input);
         });
}

std::vector<BatchItem> PlanBatch(const Options& options) {
  if (!options.output) throw BadInput("several INPUTs need -o FOLDER/ for the formatted files (see --help)");
  RefuseSingleRunOptions(options);
  const fs::path folder(*options.output);
  if (!options.output->ends_with('/') && !fs::is_directory(folder))
    throw BadInput("-o " + *options.output + ": a batch writes into a folder; name it with a trailing / (" +
                   *options.output + "/)");
  if (fs::exists(folder) && !fs::is_directory(folder))
    throw BadInput("-o " + *options.output + " is a file; a batch writes into a folder");
  std::vector<BatchItem> items;
  for (const auto& input : options.inputs) {
    if (!fs::is_directory(input)) {
      items.push_back(ItemOf(input, folder, fs::path(input).filename(), options));
      continue;
    }
    for (const auto& relative : DocumentsIn(input, folder)) {
      items.push_back(ItemOf((fs::path(input) / relative).string(), folder, relative, options));
      items.back().skippedByName = !IsDocumentName(relative);
    }
  }
  CheckOutputs(items);
  CheckReport(options, items);
  return items;
}

}  // namespace tools
