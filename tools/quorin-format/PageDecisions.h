#pragma once
// What a run decided on the document's pages, read off the formatted document: whether the
// blank-page note was written and on which page, and which stages of the last-page fitting
// changed the document.

#include <string>
#include <vector>

#include "docmodel/store/DocumentView.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/SegmentPlan.h"

namespace tools {

struct PageDecisions {
  int notePage = 0;                     // the page of the blank-page note; 0: not written
  std::vector<std::string> tightening;  // "date lines", "margins", "line spacing", in that order
  friend bool operator==(const PageDecisions&, const PageDecisions&) = default;
};

// The decisions of the run that formatted `view` with `parameters` and the segments of `plan`.
PageDecisions PageDecisionsOf(const docmodel::DocumentView& view, const RunParameters& parameters, const SegmentPlan& plan);

// The blank-page note's text that `otherinfo` configures; empty when it configures none.
std::u16string NoteTextOf(const std::u16string& otherinfo);

}  // namespace tools
