#pragma once
// The command line of quorin-format.

#include <optional>
#include <string>
#include <vector>

#include "docmodel/objects/WordProcessor.h"
#include "tools/quorin-format/OutputFormat.h"
#include "tools/quorin-format/TextDecoding.h"

namespace tools {

struct Options {
  std::string input;                     // the first INPUT
  std::vector<std::string> inputs;       // every INPUT (files or folders), in order
  std::optional<std::string> output;     // -o ("-": standard output)
  std::optional<OutputFormat> to;        // --to: the format written, whatever the name
  TextEncoding encoding = TextEncoding::Detected;  // --encoding: of text inputs
  std::optional<std::string> seginfo;    // parameter files; absent: built-in or classified
  std::optional<std::string> styleinfo;
  std::optional<std::string> pageinfo;
  std::optional<std::string> otherinfo;
  docmodel::HostProfile host = docmodel::HostProfile::Word;
  bool showSegments = false;
  bool why = false;     // --why: the table gives each paragraph's score and reasons (implies --show-segments)
  bool dump = false;
  bool strict = false;  // a kind without a style is bad input, not a warning
  std::optional<std::string> previewDir;
  int jobs = 0;                          // --jobs: documents formatted at once; 0: one per core
  std::optional<std::string> report;     // --report FILE.json
  bool skipExisting = false;             // --skip-existing: a batch keeps outputs newer than their inputs
  bool help = false;
  bool version = false;

  // True when a formatting run has something to deliver (a file, the dump or a preview).
  bool WantsRun() const { return output || dump || previewDir || !showSegments; }
};

// Reads argv[1..]. Options take their value as the next word or after "=". Throws BadInput for an
// unknown option, a missing value, a bad --host or --jobs, or no INPUT; --help and --version need
// no INPUT.
Options ParseOptions(const std::vector<std::string>& arguments);

// The text of --help: every option with an example.
std::string HelpText();

}  // namespace tools
