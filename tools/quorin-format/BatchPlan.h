#pragma once
// Which files a batch formats and where each result goes.

#include <string>
#include <vector>

#include "tools/quorin-format/Options.h"

namespace tools {

struct BatchItem {
  std::string input;
  std::string output;
};

// True when the command line asks for many files at once: several INPUTs, a folder as INPUT, an
// OUTPUT ending in "/", --jobs or --report.
bool IsBatch(const Options& options);

// One item per input file, in the order given; a folder gives its .txt, .docx, .doc, .rtf, .odt
// and .wps files (below it too, by name, hidden ones skipped), each written to the same relative
// place under the output folder (-o, which ends in "/" or is a folder), a file to its own name
// there. The format stays (a Word file gives a Word file, a text file the dump, .doc a .doc),
// except that a .wps file gives a Word file. Throws BadInput for a missing output folder option,
// options a batch cannot serve, two inputs that would write the same output, or an output that
// would replace its input. A missing input file is no error here: its run reports it.
std::vector<BatchItem> PlanBatch(const Options& options);

}  // namespace tools
