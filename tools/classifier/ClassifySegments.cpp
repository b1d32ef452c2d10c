#include "tools/classifier/ClassifySegments.h"

#include <string_view>

#include "tools/classifier/BestSequence.h"
#include "tools/classifier/KindScores.h"
#include "tools/classifier/ReadableText.h"
#include "tools/classifier/TextShape.h"

namespace tools {
namespace {

constexpr std::u16string_view kBody = u"WritContent";
constexpr std::u16string_view kBlankKind = u"Other";
constexpr std::u16string_view kBlankMark = u"s";
constexpr std::u16string_view kKeptMark = u"t";
constexpr char16_t kBreak = u'\f';  // a page break, or the section break that ends a paragraph

// The lines a part holds, and their features: the paragraphs with text to read.
struct Lines {
  std::vector<std::size_t> paragraph;  // each line's paragraph
  std::vector<FeatureSet> features;
};

// Blank paragraphs (spaces of any kind only) are removed; paragraphs of breaks or objects and
// spaces only are kept as they stand; neither belongs to a part. The others are read once, for
// their features.
Lines ReadLines(const std::vector<std::u16string>& paragraphs, std::vector<Segment>& segments) {
  Lines lines;
  std::u16string room;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const std::u16string& text = paragraphs[i];
    Segment& segment = segments[i];
    segment.currentText = text;
    const std::u16string_view target = TrimBlanks(text);
    const std::u16string_view readable = ReadableText(text, room);
    if (target.empty() || readable.empty()) {
      segment.kind = kBlankKind;
      segment.variant = u"0";
      // A picture or a break is kept; spaces of any kind (the no-break space too) are a blank line.
      const bool kept = HoldsObjects(text) || text.find(kBreak) != std::u16string::npos;
      segment.mark = kept ? kKeptMark : kBlankMark;
      continue;
    }
    segment.targetText = target;
    lines.paragraph.push_back(i);
    lines.features.push_back(LineFeatures(readable));
  }
  return lines;
}

bool InClosingBlock(State state) { return state >= State::Unsigned && state <= State::SignedOther; }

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

KindReason ReasonFor(Column column, const FeatureSet& features) {
  KindReason reason{true, column, Score(column, features), {}, false};
  const auto c = static_cast<std::size_t>(column);
  for (std::size_t f = 0; f < features.size(); ++f) {
    const int weight = FeatureWeightTable()[f].weights[c];
    if (features[f] && weight != 0) reason.features.emplace_back(static_cast<Feature>(f), weight);
  }
  for (std::size_t other = 0; other < kColumns; ++other)
    reason.byContext = reason.byContext || Score(static_cast<Column>(other), features) > reason.score;
  return reason;
}

}  // namespace

std::vector<Segment> ClassifySegments(const std::vector<std::u16string>& paragraphs, std::vector<KindReason>* reasons) {
  std::vector<Segment> segments(paragraphs.size());
  const Lines lines = ReadLines(paragraphs, segments);
  const std::vector<State> states = BestStates(lines.features);
  bool closingFollows = false;
  if (reasons) reasons->assign(paragraphs.size(), KindReason{});
  for (std::size_t k = 0; k < states.size(); ++k) {
    const Column column = KindStates()[static_cast<std::size_t>(states[k])].column;
    segments[lines.paragraph[k]].kind = KindColumns()[static_cast<std::size_t>(column)].kind;
    closingFollows = closingFollows || InClosingBlock(states[k]);
    if (reasons) (*reasons)[lines.paragraph[k]] = ReasonFor(column, lines.features[k]);
  }
  AssignVariants(segments, closingFollows);
  return segments;
}

}  // namespace tools
