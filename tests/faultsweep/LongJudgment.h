#pragma once
// The bundled civil judgment with every feature of a run switched on: page breaks, keep-together,
// the blank-page note, the fitting of the last page and the document grid.

#include <string>
#include <vector>

namespace faultsweep {

struct RunInputs {
  std::vector<std::u16string> paragraphs;
  std::u16string seginfo, styleinfo, pageinfo, otherinfo;
};

// Read once from examples/; the segment list is the classifier's.
const RunInputs& LongJudgment();

}  // namespace faultsweep
