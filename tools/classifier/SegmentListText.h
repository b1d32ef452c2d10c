#pragma once
// The two written forms of a segment list: the exact seginfo string a host passes to the
// control, and a readable table for a person checking the classification.

#include <string>
#include <vector>

#include "tools/classifier/ClassifySegments.h"
#include "tools/messages/Language.h"

namespace tools {

// index▼current▼kind▼target▼variant▼mark, records joined by ▲, index = position from 0.
// Throws std::invalid_argument naming the paragraph when a text holds ▲ or ▼, which the format
// cannot carry.
std::u16string BuildSegmentList(const std::vector<Segment>& segments);

// One line per segment: position, kind, variant, mark and the target text (shortened to 40
// columns; blank paragraphs shown as removed, empty ones marked "t" or "p" as kept), columns
// aligned for full-width characters. With `reasons` (one per segment, as ClassifySegments gives
// them) each line goes on with the kind's score and what decided it, in the reader's language
// through the message catalogue: the kind's name and each feature that counted with its weight
// ("当事人信息：诉讼地位开头 +11，每行 -1"), and "随所在部分" when the line alone would score higher
// as another kind.
std::u16string FormatSegmentTable(const std::vector<Segment>& segments, const std::vector<KindReason>* reasons = nullptr,
                                  messages::Language language = messages::ProcessLanguage());

// The reasons of one line, as the table gives them.
std::u16string ReasonText(const KindReason& reason, messages::Language language);

}  // namespace tools
