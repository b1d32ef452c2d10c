#pragma once
// Word files for the tool's tests: the bundled ruling formatted into a Word file, and the same
// with a VBA project added (what Word saves as .docm).

#include <string>

#include "ToolRunner.h"

namespace tools::testing {

struct WordSamples {
  // Writes ruling.docx and macros.docm into `scratch`.
  explicit WordSamples(const ScratchFolder& scratch);
  std::string word;    // the bytes of ruling.docx
  std::string macros;  // the bytes of macros.docm
};

}  // namespace tools::testing
