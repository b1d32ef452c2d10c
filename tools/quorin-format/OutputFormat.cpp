#include "tools/quorin-format/OutputFormat.h"

#include <filesystem>
#include <vector>

#include "tools/quorin-format/ToolError.h"
#include "unicode/AsciiCase.h"
#include "unicode/NearestName.h"

namespace tools {
namespace {

struct Named {
  const char* name;
  OutputFormat format;
};

constexpr Named kFormats[] = {{"docx", OutputFormat::Docx}, {"doc", OutputFormat::Doc}, {"rtf", OutputFormat::Rtf},
                              {"odt", OutputFormat::Odt},   {"pdf", OutputFormat::Pdf}, {"txt", OutputFormat::Dump}};

// "docx, doc, …", or as extensions ".docx, .doc, …".
std::string FormatList(const char* dot = "") {
  std::string list;
  for (const auto& named : kFormats) list += std::string(list.empty() ? "" : ", ") + dot + named.name;
  return list;
}

std::optional<OutputFormat> Find(const std::string& name) {
  for (const auto& named : kFormats)
    if (name == named.name) return named.format;
  if (name == "dump") return OutputFormat::Dump;
  return std::nullopt;
}

}  // namespace

OutputFormat OutputFormatNamed(const std::string& name) {
  const std::string lower = unicode::AsciiLowerCase(name);
  if (const auto format = Find(lower)) return *format;
  std::vector<std::string> names;
  for (const auto& named : kFormats) names.push_back(named.name);
  if (const auto meant = unicode::NearestName(lower, names))
    throw BadInput(messages::Say("output.to-unknown-did-you-mean", name, *meant, FormatList()));
  throw BadInput(messages::Say("output.to-unknown", name, FormatList()));
}

OutputFormat OutputFormatOf(const std::string& path, std::optional<OutputFormat> to) {
  if (to) return *to;
  const std::string extension = unicode::AsciiLowerCase(std::filesystem::path(path).extension().string());
  if (extension.empty()) return OutputFormat::Dump;
  if (const auto format = Find(extension.substr(1)); format && extension != ".dump") return *format;
  throw BadInput(messages::Say("output.extension-unknown", path, extension, FormatList(".")));
}

std::string ExtensionOf(OutputFormat format) {
  for (const auto& named : kFormats)
    if (named.format == format) return std::string(".") + named.name;
  return ".txt";
}

bool WrittenByOffice(OutputFormat format) {
  return format == OutputFormat::Doc || format == OutputFormat::Rtf || format == OutputFormat::Odt ||
         format == OutputFormat::Pdf;
}

}  // namespace tools
