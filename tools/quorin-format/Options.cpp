#include "tools/quorin-format/Options.h"

#include <functional>
#include <map>

#include "tools/quorin-format/CommandLine.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

using Setter = std::function<void(Options&, const std::string&)>;

docmodel::HostProfile HostOf(const std::string& name) {
  if (name == "word") return docmodel::HostProfile::Word;
  if (name == "wps") return docmodel::HostProfile::Wps;
  throw BadInput(messages::Say("option.host", name));
}

TextEncoding EncodingOf(const std::string& name) {
  if (const auto encoding = TextEncodingNamed(name)) return *encoding;
  throw BadInput(messages::Say("option.encoding-unknown", name));
}

int JobsOf(const std::string& count) {
  std::size_t used = 0;
  int jobs = 0;
  try {
    jobs = std::stoi(count, &used);
  } catch (const std::exception&) {
  }
  if (used != count.size() || jobs < 1) throw BadInput(messages::Say("option.jobs", count));
  return jobs;
}

// Options that take a value, by their names as CLI11 reads them ("-o,--output": either).
const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options = {
      // "-" is standard output, as in other tools; the one safe writer writes into it, never over it.
      {"-o,--output", [](Options& o, const std::string& v) { o.output = v == "-" ? "/dev/stdout" : v; }},
      {"--seginfo", [](Options& o, const std::string& v) { o.seginfo = v; }},
      {"--styleinfo", [](Options& o, const std::string& v) { o.styleinfo = v; }},
      {"--pageinfo", [](Options& o, const std::string& v) { o.pageinfo = v; }},
      {"--otherinfo", [](Options& o, const std::string& v) { o.otherinfo = v; }},
      {"--profile", [](Options& o, const std::string& v) { o.profile = v; }},
      {"--host", [](Options& o, const std::string& v) { o.host = HostOf(v); }},
      {"--preview", [](Options& o, const std::string& v) { o.previewDir = v; }},
      {"--jobs", [](Options& o, const std::string& v) { o.jobs = JobsOf(v); }},
      {"--report", [](Options& o, const std::string& v) { o.report = v; }},
      {"--to", [](Options& o, const std::string& v) { o.to = OutputFormatNamed(v); }},
      {"--encoding", [](Options& o, const std::string& v) { o.encoding = EncodingOf(v); }},
  };
  return options;
}

// Switches.
const std::map<std::string, bool Options::*>& FlagOptions() {
  static const std::map<std::string, bool Options::*> options = {
      {"--show-segments", &Options::showSegments}, {"--why", &Options::why}, {"--dump", &Options::dump},
      {"--strict", &Options::strict},              {"--help", &Options::help},
      {"--verbose", &Options::verbose},
      {"-h", &Options::help},                      {"--version", &Options::version},
      {"--skip-existing", &Options::skipExisting},
  };
  return options;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::vector<std::string> inputs;
  CLI::App app;
  app.set_help_flag();  // --help prints this tool's own text
  app.allow_extras();   // unknown options are named in this tool's words
  app.add_option("INPUT", inputs);
  for (const auto& [names, setter] : ValueOptions())
    app.add_option_function<std::string>(names, [&options, set = setter](const std::string& value) { set(options, value); })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  for (const auto& [names, member] : FlagOptions()) app.add_flag(names, options.*member);
  for (auto& word : ParseCommandLine(app, arguments, "--help")) inputs.push_back(std::move(word));
  if (options.help || options.version) return options;
  options.showSegments = options.showSegments || options.why;
  if (inputs.empty()) throw BadInput(messages::Say("input.none"));
  options.input = inputs[0];
  options.inputs = std::move(inputs);
  return options;
}

// The text is in the catalogue (tools/messages/HelpMessages.cpp), in Chinese and English.
std::string HelpText() { return messages::Text(messages::Say("help.tool")); }

}  // namespace tools
