#pragma once
// The classifier's model as data: how much each feature of a line counts for each kind, and the
// order in which a court document's parts and kinds may follow each other. tools/classifier/
// README.md explains the model and how the weights were set.

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "tools/classifier/SegmentRules.h"

namespace tools {

// The kinds a line is scored for. The party block's first line, which needs a listed role, is
// scored apart from the lines after it, which may carry on a paragraph or read as nothing; so are
// the attachments' first line, which needs its cue, and the lines after it, which need nothing. The
// closing block's Other serves the seal, the copy note and any line of the block that looks like
// nothing.
enum class Column {
  CountryName, CourtName, WritName, CaseNum, FirstParty, ManInfo, WritContent, Other, Judge, Date, Clerk, AttachFirst,
  AttachRest, Count
};
inline constexpr std::size_t kColumns = static_cast<std::size_t>(Column::Count);

struct KindColumn {
  std::u16string_view kind;  // SegmentKind keyword
  std::string_view name;     // what a clerk calls it: its id in the message catalogue
  bool needsEvidence;        // only a line with a feature that counts for it may take it
};
const std::array<KindColumn, kColumns>& KindColumns();

// One row of weights: what a feature adds to a line's score for each kind.
struct FeatureWeights {
  std::string_view label;  // what a clerk reads in --why: its id in the message catalogue
  std::array<int, kColumns> weights;
};
// The weights every line gets, whatever its features.
const FeatureWeights& BaseWeights();
// One row per Feature, in its order.
const std::array<FeatureWeights, static_cast<std::size_t>(Feature::Count)>& FeatureWeightTable();

inline constexpr int kImpossible = std::numeric_limits<int>::min() / 4;

// The line's score for the kind: its base weight and those of its features; kImpossible for a kind
// that needs evidence the line lacks.
int Score(Column column, const FeatureSet& features);

// The states of the walk over a document, in the order of its parts: the head's four kinds
// (never back to an earlier one), an unknown line between the head and the first listed role
// (the first party's, under a role the list lacks), the parties' first line and the rest of them,
// the body, the closing block before and after its first signature line (judge, date, clerk), the
// attachments' first line and the rest.
enum class State {
  Country, Court, Title, CaseNumber, LeadingParty, FirstParty, Parties, Body, Unsigned, Judge, Date, Clerk, SignedOther,
  AttachFirst, AttachRest, Count
};
inline constexpr std::size_t kStates = static_cast<std::size_t>(State::Count);

struct KindState {
  Column column;
  bool first;                // a document's first line may be in it (a closing block follows some text)
  bool last;                 // a document may end in it (a closing block needs a signature line)
  std::vector<State> next;   // the states the next line may be in
};
const std::array<KindState, kStates>& KindStates();

}  // namespace tools
