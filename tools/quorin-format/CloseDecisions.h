#pragma once
// Page decisions of a run that one body line would turn. docmodel's pages come close to Word's
// but not exactly: where one line more, or one less, of room on the page that decided whether the
// blank-page note is written, or which stages of the last-page fitting are taken, would decide it
// otherwise, a clerk should check that page in Word. The same formatting runs on two more copies
// of the document, the deciding page laid out with one line more and with one line less
// (WordProcessor::AdjustRoom), and the decisions are compared. The control's run itself is
// unchanged: only the word processor's pages differ.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "docmodel/objects/WordProcessor.h"
#include "docmodel/store/DocumentContent.h"
#include "tools/messages/Catalogue.h"
#include "tools/quorin-format/PageDecisions.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/SegmentPlan.h"

namespace tools {

struct CloseDecision {
  enum class Kind { BlankPageNote, Tightening };
  Kind kind = Kind::BlankPageNote;
  int page = 0;       // the deciding page, in the formatted document
  bool more = false;  // one line more of room there decides otherwise
  bool less = false;  // one line less does
  friend bool operator==(const CloseDecision&, const CloseDecision&) = default;
};

// The clerk's words for it: the page, what would be decided otherwise, and to check it in Word.
messages::Said SayCloseDecision(const CloseDecision& decision);

// "blank-page note" or "tightening", as the report names the decision.
std::string KindName(CloseDecision::Kind kind);

// Where the page decisions are taken: the end of the text of the blank-page note's target A (of
// the fitting's when the note is off) as an offset into `content`, that is the end of the last
// body text on the page that decides. None when neither is configured, the strings do not parse
// (the run says why) or the target is none of the segments of `seginfo`.
std::optional<int> DecidingAnchor(const docmodel::DocumentContent& content, const std::u16string& seginfo,
                                  const std::u16string& otherinfo);

using Deadline = std::chrono::steady_clock::time_point;

// Formats `content` twice more as the run that took `taken` did, with one line more and one line
// less of room on the page that holds `anchor`, and names the decisions that turn; `page` is the
// deciding page of the run. A run that fails counts as a different fitting, unless it failed
// because `deadline` passed: that RunFailed is thrown (FormatDocument). Costs two runs.
std::vector<CloseDecision> FindCloseDecisions(const docmodel::DocumentContent& content, const SegmentPlan& plan,
                                              const RunParameters& parameters, docmodel::HostProfile host, int anchor,
                                              const PageDecisions& taken, int page,
                                              std::optional<Deadline> deadline = std::nullopt);

}  // namespace tools
