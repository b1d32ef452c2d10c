#pragma once
// One formatting run: the paragraphs opened in an embedded word processor and formatted by the
// control, called through its dispatch entry as a host calls it.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "automation/AutomationObject.h"
#include "docmodel/layout/Pagination.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/objects/WordProcessor.h"
#include "tools/quorin-format/ParameterFiles.h"

namespace tools {

struct FormattedDocument {
  std::unique_ptr<docmodel::WordProcessor> wordProcessor;
  automation::AutomationObject document;   // released before the word processor
  std::vector<std::u16string> messages;   // message boxes the control showed
};

// SetWordStyleParams first, so that a malformed style, page or placement string is reported
// before the document is touched (BadInput with the control's message); then SetWordStyle
// with `seginfo` (RunFailed with the control's message when the run fails). Content docmodel
// refuses to open is BadInput too. The content and the segment list are taken over and let go as
// soon as the document holds them: a long document's run then holds its text fewer times. With a
// `deadline`, every call of the word processor after it fails, so a run past it stops (RunFailed).
// With `room`, the document is laid out with that room adjustment (WordProcessor::AdjustRoom) from
// the start; its anchor is an offset of `content`.
FormattedDocument FormatDocument(docmodel::DocumentContent content, std::u16string seginfo,
                                 const RunParameters& parameters, docmodel::HostProfile host,
                                 std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt,
                                 std::optional<docmodel::RoomAdjustment> room = std::nullopt);
// The same for a document of these paragraphs, in docmodel's default styles.
FormattedDocument FormatDocument(const std::vector<std::u16string>& paragraphs, std::u16string seginfo,
                                 const RunParameters& parameters, docmodel::HostProfile host);

}  // namespace tools
