#pragma once
// The segment list a run uses: the one the user gives, checked against the document, or one the
// classifier builds from the paragraph texts.

#include <optional>
#include <string>
#include <vector>

#include "params/SegmentRecord.h"
#include "tools/classifier/ClassifySegments.h"

namespace tools {

// Moved, never copied: a copy's segments would view the original's texts.
struct SegmentPlan {
  std::u16string seginfo;         // exactly what the control receives
  std::vector<Segment> segments;  // the same list, record by record
  params::SegmentTable table;     // a given list parsed: the texts its segments view
  std::vector<std::u16string> paragraphs;  // the texts a built list's segments view, when handed over
};

// The segments of a built list view `paragraphs`, which must outlive the plan's segments.
// A built list marks only the blank paragraphs that the placement rules of `otherinfo` (the
// run's placement string) need marked, so that the run makes the fewest automation calls.
// Throws BadInput when the document holds no text, when a given list does not parse (with the
// parser's own message) or has another number of records than the document has paragraphs, and
// when a paragraph holds a separator a built list cannot carry.
SegmentPlan PlanSegments(const std::vector<std::u16string>& paragraphs, const std::optional<std::u16string>& given,
                         const std::u16string& otherinfo);
// The same for paragraphs the plan takes over and keeps.
SegmentPlan PlanSegments(std::vector<std::u16string>&& paragraphs, const std::optional<std::u16string>& given,
                         const std::u16string& otherinfo);

}  // namespace tools
