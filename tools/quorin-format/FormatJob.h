#pragma once
// One document's whole run as the batch and the service make it: the segment plan (given or
// classified), the control's run through FormatDocument, and what came of it. The command line's
// single run takes the same steps.

#include <optional>
#include <string>
#include <vector>

#include "docmodel/docx/WordFile.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/SegmentPlan.h"

namespace tools {

// What a run did, as a report states it.
struct RunSummary {
  int pages = 0;
  int paragraphs = 0;
  bool blankPageNote = false;             // the run wrote the note on a page without body text
  std::vector<std::string> tightening;    // stages of the last-page fitting that changed the document
  std::vector<std::string> warnings;      // content not kept, message boxes the control showed
};

struct FormatJob {
  SegmentPlan plan;
  FormattedDocument formatted;
  RunSummary summary;
};

// The blank-page note's text that `otherinfo` configures; empty when it configures none.
std::u16string NoteTextOf(const std::u16string& otherinfo);

// Plans the segments of `source` (`seginfo` when given) and formats it. Throws BadInput and
// RunFailed as PlanSegments and FormatDocument do.
FormatJob RunFormatJob(const docmodel::docx::WordFile& source, const std::optional<std::u16string>& seginfo,
                       const RunParameters& parameters, docmodel::HostProfile host);

}  // namespace tools
