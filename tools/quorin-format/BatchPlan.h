#pragma once
// Which files a batch formats and where each result goes.

#include <optional>
#include <string>
#include <vector>

#include "tools/quorin-format/Options.h"

namespace tools {

struct BatchItem {
  std::string input;
  std::string output;
  std::optional<OutputFormat> format;  // --to, or the output's extension; none: the input's kind decides
  bool skippedByName = false;          // a folder's file whose extension is no document's
};

// True when the command line asks for many files at once: several INPUTs, a folder as INPUT, an
// OUTPUT ending in "/", --jobs, --report or --skip-existing.
bool IsBatch(const Options& options);

// One item per input: each file given, and every file below a folder given (by name, hidden ones
// skipped), each written to the same relative place under the output folder (-o, which ends in
// "/" or is a folder), a file to its own name there. A folder's file whose extension is none of
// .txt, .docx, .docm, .doc, .wps, .rtf, .odt, .pdf (and that has one) is listed, skipped by name.
// The format is --to's (the name takes its extension), else the name's: a Word file gives a Word
// file, a text file the dump, .doc a .doc, except that .wps gives a Word file; a name with an
// extension the tool does not write leaves the format to the input's kind. Throws BadInput for a
// missing output folder option, options a batch cannot serve, two inputs that would write the
// same output, or an output that would replace its input. A missing input file is no error here:
// its run reports it.
std::vector<BatchItem> PlanBatch(const Options& options);

}  // namespace tools
