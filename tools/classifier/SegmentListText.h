#pragma once
// The two written forms of a segment list: the exact seginfo string a host passes to the
// control, and a readable table for a person checking the classification.

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/classifier/ClassifySegments.h"

namespace tools {

// index▼current▼kind▼target▼variant▼mark, records joined by ▲, index = position from 0.
// Throws UncarriableText naming the paragraph when a text holds ▲ or ▼, which the format cannot
// carry.
std::u16string BuildSegmentList(const std::vector<Segment>& segments);

// A paragraph's text holds a separator of the segment list.
struct UncarriableText : std::invalid_argument {
  UncarriableText(std::size_t paragraph, std::string separator);
  std::size_t paragraph;  // from 1
  std::string separator;  // "▲" or "▼"
};

// One line per segment: position, kind, variant, mark and the target text (shortened to 40
// columns; blank paragraphs shown as removed, empty ones marked "t" or "p" as kept), columns
// aligned for full-width characters.
std::u16string FormatSegmentTable(const std::vector<Segment>& segments);

}  // namespace tools
