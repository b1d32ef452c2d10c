#include "tools/classifier/ClassifySegments.h"

#include <string_view>

#include "tools/classifier/SegmentRules.h"
#include "tools/classifier/TextShape.h"

namespace tools {
namespace {

constexpr std::u16string_view kBody = u"WritContent";
constexpr std::u16string_view kBlankKind = u"Other";
constexpr std::u16string_view kBlankMark = u"s";
constexpr std::u16string_view kKeptMark = u"t";
constexpr char16_t kBreak = u'\f';  // a page break, or the section break that ends a paragraph

struct Line {
  std::u16string_view text;
  bool blank = false;   // nothing but blanks: the zones pass over it
  bool breaks = false;  // blanks and a page or section break ("\f"): kept as it stands
  const LineRule* closing = nullptr;  // the closing-zone rule the line matches
  bool attachment = false;            // an attachment-zone rule matches it
};

// Where the closing block and the attachments begin; both are the line count when absent.
struct Tail {
  std::size_t closing;
  std::size_t attachment;
};

// Each line is compacted once, for the two zones every line is tried in.
std::vector<Line> ReadLines(const std::vector<std::u16string>& paragraphs) {
  std::vector<Line> lines;
  lines.reserve(paragraphs.size());
  std::u16string room;
  for (const auto& text : paragraphs) {
    Line line{text, TrimBlanks(text).empty()};
    line.breaks = line.blank && text.find(kBreak) != std::u16string::npos;
    if (!line.blank) {
      const std::u16string_view compact = Compact(text, room);
      line.closing = MatchCompactLine(compact, Zone::Closing);
      line.attachment = MatchCompactLine(compact, Zone::Attachment) != nullptr;
    }
    lines.push_back(line);
  }
  return lines;
}

// Start of the run of closing lines (blank lines inside it allowed) that ends just before `end`;
// `end` itself when that run holds no judge, date or clerk line.
std::size_t ClosingRunBefore(const std::vector<Line>& lines, std::size_t end) {
  std::size_t start = end;
  bool signed_ = false;
  for (std::size_t i = end; i > 0; --i) {
    const Line& line = lines[i - 1];
    if (line.blank) continue;
    if (!line.closing) break;
    start = i - 1;
    signed_ = signed_ || line.closing->kind != u"Other";
  }
  return signed_ ? start : end;
}

// The closing block must follow some text; the attachments must follow the closing block.
Tail FindTail(const std::vector<Line>& lines) {
  std::size_t first = 0;
  while (first < lines.size() && lines[first].blank) ++first;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (!lines[i].attachment) continue;
    std::size_t closing = ClosingRunBefore(lines, i);
    if (closing < i && closing > first) return {closing, i};
  }
  std::size_t closing = ClosingRunBefore(lines, lines.size());
  if (closing < lines.size() && closing > first) return {closing, lines.size()};
  return {lines.size(), lines.size()};
}

// Head, parties and body: the paragraphs before the closing block.
void ClassifyOpening(const std::vector<Line>& lines, std::size_t end, std::vector<Segment>& segments) {
  Zone zone = Zone::Head;
  int headOrder = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (lines[i].blank) continue;
    std::u16string_view kind = kBody;
    if (zone == Zone::Head) {
      const LineRule* rule = MatchLine(lines[i].text, Zone::Head);
      if (rule && rule->headOrder >= headOrder) {
        kind = rule->kind;
        headOrder = rule->headOrder;
      } else {
        zone = Zone::Parties;
      }
    }
    if (zone == Zone::Parties) {
      if (MatchLine(lines[i].text, Zone::Parties))
        kind = u"ManInfo";
      else
        zone = Zone::Body;
    }
    segments[i].kind = kind;
  }
}

void ClassifyTail(const std::vector<Line>& lines, Tail tail, std::vector<Segment>& segments) {
  for (std::size_t i = tail.closing; i < lines.size(); ++i) {
    if (lines[i].blank) continue;
    segments[i].kind = i < tail.attachment ? lines[i].closing->kind : u"Attach";
  }
}

void AssignVariants(std::vector<Segment>& segments, bool closingFollows) {
  const Segment* previous = nullptr;
  Segment* lastBody = nullptr;
  for (Segment& segment : segments) {
    if (!segment.mark.empty()) continue;
    segment.variant = previous && previous->kind == segment.kind ? u"0" : u"1";
    if (segment.kind == kBody) lastBody = &segment;
    previous = &segment;
  }
  if (closingFollows && lastBody) lastBody->variant = u"2";
}

}  // namespace

std::vector<Segment> ClassifySegments(const std::vector<std::u16string>& paragraphs) {
  const std::vector<Line> lines = ReadLines(paragraphs);
  std::vector<Segment> segments(paragraphs.size());
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    Segment& segment = segments[i];
    segment.currentText = paragraphs[i];
    if (lines[i].blank) {
      segment.kind = kBlankKind;
      segment.variant = u"0";
      segment.mark = lines[i].breaks ? kKeptMark : kBlankMark;
    } else {
      segment.targetText = TrimBlanks(paragraphs[i]);
    }
  }
  const Tail tail = FindTail(lines);
  ClassifyOpening(lines, tail.closing, segments);
  ClassifyTail(lines, tail, segments);
  AssignVariants(segments, tail.closing < lines.size());
  return segments;
}

}  // namespace tools
