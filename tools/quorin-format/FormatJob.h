#pragma once
// One document's whole run as the batch and the service make it: the segment plan (given or
// classified), the control's run through FormatDocument, and what came of it. The command line's
// single run takes the same steps.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "docmodel/docx/WordFile.h"
#include "tools/messages/Catalogue.h"
#include "tools/quorin-format/CloseDecisions.h"
#include "tools/quorin-format/FormatDocument.h"
#include "tools/quorin-format/PageDecisions.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/SegmentPlan.h"

namespace tools {

// What a run did, as a report states it.
struct RunSummary {
  int pages = 0;
  int paragraphs = 0;
  bool blankPageNote = false;             // the run wrote the note on a page without body text
  std::vector<std::string> tightening;    // stages of the last-page fitting that changed the document
  std::vector<std::string> warnings;      // kinds without a style, content not kept, message boxes:
                                          // the technical form, in English, as a report states it
  std::vector<messages::Said> notes;      // the same in a clerk's words, said where they are shown
  std::vector<CloseDecision> closeDecisions;  // decisions one line of room would turn (CloseDecisions.h)
};

// The run's notes in `language`, one line each.
std::vector<std::string> NoteLines(const RunSummary& summary, messages::Language language);

struct FormatJob {
  SegmentPlan plan;
  FormattedDocument formatted;
  RunSummary summary;
};

// One warning per segment whose kind the style parameters do not define (UndefinedKindWarnings);
// with `strict` none is returned and BadInput "--strict: <each warning, joined by "; ">" is thrown
// instead when there is any, the warnings said in the process's language.
std::vector<messages::Said> KindWarnings(const SegmentPlan& plan, const RunParameters& parameters, bool strict);

// Plans the segments of `source` (`seginfo` when given), checks their kinds (KindWarnings; the
// warnings go into the summary), formats it and finds its close decisions (two more runs when
// the note or the fitting is configured). Throws BadInput and RunFailed as PlanSegments,
// KindWarnings and FormatDocument do; past `deadline` the runs stop (FormatDocument).
FormatJob RunFormatJob(const docmodel::docx::WordFile& source, const std::optional<std::u16string>& seginfo,
                       const RunParameters& parameters, docmodel::HostProfile host, bool strict = false,
                       std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

}  // namespace tools
