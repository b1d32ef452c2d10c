#include "tools/quorin-format/SegmentPlan.h"

#include <algorithm>
#include <stdexcept>

#include "params/InvalidArgument.h"
#include "params/ParsePlacementRules.h"
#include "params/ParseSegmentList.h"
#include "tools/quorin-format/BlankMarks.h"
#include "tools/classifier/SegmentListText.h"
#include "tools/classifier/TextShape.h"
#include "tools/quorin-format/ToolError.h"

namespace tools {
namespace {

std::vector<Segment> SegmentsOf(const params::SegmentTable& table) {
  std::vector<Segment> segments;
  segments.reserve(table.size());
  for (const auto& [position, r] : table) segments.push_back({r.currentText, r.kind, r.targetText, r.variant, r.mark});
  return segments;
}

SegmentPlan CheckedPlan(const std::vector<std::u16string>& paragraphs, const std::u16string& seginfo) {
  SegmentPlan plan{seginfo, {}, {}, {}};
  try {
    params::ParseSegmentList(seginfo, plan.table);
  } catch (const params::InvalidArgument& error) {
    throw BadInput(error.what());
  }
  if (plan.table.size() != paragraphs.size())
    throw BadInput("seginfo: the segment list has " + std::to_string(plan.table.size()) +
                   (plan.table.size() == 1 ? " record for " : " records for ") +
                   std::to_string(paragraphs.size()) + " paragraphs; it needs one record per paragraph");
  plan.segments = SegmentsOf(plan.table);
  return plan;
}

SegmentPlan BuiltPlan(const std::vector<std::u16string>& paragraphs, const std::u16string& otherinfo) {
  SegmentPlan plan{{}, ClassifySegments(paragraphs), {}, {}};
  params::PlacementSettings rules;
  try {
    params::ParsePlacementRules(otherinfo, rules);
    DropNeedlessBlankMarks(plan.segments, rules);
  } catch (const params::InvalidArgument&) {
    // A malformed placement string fails the run before the list is used; every mark stays.
  }
  try {
    plan.seginfo = BuildSegmentList(plan.segments);
  } catch (const std::invalid_argument& error) {
    throw BadInput(error.what());
  }
  return plan;
}

}  // namespace

SegmentPlan PlanSegments(const std::vector<std::u16string>& paragraphs, const std::optional<std::u16string>& given,
                         const std::u16string& otherinfo) {
  if (std::all_of(paragraphs.begin(), paragraphs.end(), [](const auto& text) { return TrimBlanks(text).empty(); }))
    throw BadInput("the document holds no text");
  return given ? CheckedPlan(paragraphs, *given) : BuiltPlan(paragraphs, otherinfo);
}

SegmentPlan PlanSegments(std::vector<std::u16string>&& paragraphs, const std::optional<std::u16string>& given,
                         const std::u16string& otherinfo) {
  std::vector<std::u16string> held = std::move(paragraphs);
  SegmentPlan plan = PlanSegments(held, given, otherinfo);
  plan.paragraphs = std::move(held);  // the texts stay where the segments view them
  return plan;
}

}  // namespace tools
