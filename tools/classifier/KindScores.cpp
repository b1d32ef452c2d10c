#include "tools/classifier/KindScores.h"

namespace tools {

const std::array<KindColumn, kColumns>& KindColumns() {
  static const std::array<KindColumn, kColumns> columns = {{
      {u"CountryName", "kind.CountryName", false},
      {u"CourtName", "kind.CourtName", false},
      {u"WritName", "kind.WritName", false},
      {u"CaseNum", "kind.CaseNum", false},
      {u"ManInfo", "kind.ManInfo", true},
      {u"ManInfo", "kind.ManInfo", false},
      {u"WritContent", "kind.WritContent", false},
      {u"Other", "kind.Other", false},
      {u"Judge", "kind.Judge", true},
      {u"Date", "kind.Date", true},
      {u"Clerk", "kind.Clerk", true},
      {u"Attach", "kind.Attach", true},
      {u"Attach", "kind.Attach", false},
  }};
  return columns;
}

// Weights by column: CountryName CourtName WritName CaseNum FirstParty ManInfo WritContent Other
// Judge Date Clerk AttachFirst AttachRest. A line that looks like nothing loses a point in the
// head, the party block and the closing block and none in the body, so it goes with the block
// around it: between two party lines it stays a party's (-1 against the +10 of the party line
// after it), after the last one it starts the body; in the head (a title wrapped in two, a stamp
// above the court's name) it costs two and takes the kind of the head line after it; between the
// head and a party block it is the first party's, under a role the list lacks. Only a listed role starts the party block; particulars
// under a role the list lacks and the rest of a wrapped paragraph only carry it on. The body's
// words cost a party line more than any party evidence brings. A sentence costs the closing block
// more than its signature lines bring, so a signature-shaped line in the body stays body text.
const FeatureWeights& BaseWeights() {
  static const FeatureWeights base = {"feature.every-line", {-2, -2, -2, -2, -1, -1, 0, -1, 0, 0, 0, 0, 0}};
  return base;
}

const std::array<FeatureWeights, static_cast<std::size_t>(Feature::Count)>& FeatureWeightTable() {
  // clang-format off
  static const std::array<FeatureWeights, static_cast<std::size_t>(Feature::Count)> table = {{
      //                                Cty Crt Wrt Num Pt1 Man Bdy  Oth Jdg Dat Clk AtF AtR
      {"feature.country",               {12,  0,  0,  0,  0,  0,  0,   0,  0,  0,  0,  0,  0}},
      {"feature.court-name",            { 0, 12,  0,  0,  0,  0,  0,   0,  0,  0,  0,  0,  0}},
      {"feature.title",                 { 0,  0, 12,  0,  0,  0,  0,   0,  0,  0,  0,  0,  0}},
      {"feature.case-number",           { 0,  0,  0, 12,  0,  0,  0,   0,  0,  0,  0,  0,  0}},
      {"feature.party-role",            { 0,  0,  0,  0, 11, 11,  0,   0,  0,  0,  0,  0,  0}},
      {"feature.shared-representative", { 0,  0,  0,  0, 11, 11,  0,   0,  0,  0,  0,  0,  0}},
      {"feature.labelled-particulars",  { 0,  0,  0,  0,  0,  7,  0,   0,  0,  0,  0,  0,  0}},
      {"feature.particulars-continued", { 0,  0,  0,  0,  0,  5,  0,   0,  0,  0,  0,  0,  0}},
      {"feature.role-opens-sentence",   { 0,  0,  0,  0,-12,-12,  1,   0,  0,  0,  0,  0,  0}},
      {"feature.body-words",            { 0,  0,  0,  0,-12,-12,  1, -20,  0,  0,  0,  0,  0}},
      {"feature.judge",                 { 0,  0,  0,  0,  0,  0,  0,   0, 10,  0,  0,  0,  0}},
      {"feature.date",                  { 0,  0,  0,  0,  0,  0,  0,   0,  0, 10,  0,  0,  0}},
      {"feature.clerk",                 { 0,  0,  0,  0,  0,  0,  0,   0,  0,  0, 10,  0,  0}},
      {"feature.seal-or-copy-note",     { 0,  0,  0,  0,  0,  0,  0,   6,  0,  0,  0,  0,  0}},
      {"feature.court-signature",       { 0,  0,  0,  0,  0,  0,  0,   2,  0,  0,  0,  0,  0}},
      {"feature.attachment-cue",        { 0,  0,  0,  0,  0,  0,  0,   0,  0,  0,  0, 10,  0}},
      {"feature.clauses",               {-20,-20,-20,-20, 0,  0,  0, -20,  0,  0,  0,  0,  0}},
      {"feature.long-line",             {-20,-20,-20,-20, 0,  0,  0, -20,  0,  0,  0,  0,  0}},
      {"feature.full-stop",             {-2, -2, -2, -2,  0,  0,  0,  -2,  0,  0,  0,  0,  0}},
  }};
  // clang-format on
  return table;
}

int Score(Column column, const FeatureSet& features) {
  const auto c = static_cast<std::size_t>(column);
  int score = BaseWeights().weights[c];
  bool evidence = false;
  for (std::size_t f = 0; f < features.size(); ++f) {
    if (!features[f]) continue;
    const int weight = FeatureWeightTable()[f].weights[c];
    score += weight;
    evidence = evidence || weight > 0;
  }
  return KindColumns()[c].needsEvidence && !evidence ? kImpossible : score;
}

const std::array<KindState, kStates>& KindStates() {
  using S = State;
  static const std::vector<S> closing = {S::Unsigned, S::Judge, S::Date, S::Clerk};
  static const std::vector<S> signedClosing = {S::Judge, S::Date, S::Clerk, S::SignedOther, S::AttachFirst};
  auto then = [](std::vector<S> states) {
    states.insert(states.end(), closing.begin(), closing.end());
    return states;
  };
  static const std::array<KindState, kStates> states = {{
      {Column::CountryName, true, true,
       then({S::Country, S::Court, S::Title, S::CaseNumber, S::LeadingParty, S::FirstParty, S::Body})},
      {Column::CourtName, true, true, then({S::Court, S::Title, S::CaseNumber, S::LeadingParty, S::FirstParty, S::Body})},
      {Column::WritName, true, true, then({S::Title, S::CaseNumber, S::LeadingParty, S::FirstParty, S::Body})},
      {Column::CaseNum, true, true, then({S::CaseNumber, S::LeadingParty, S::FirstParty, S::Body})},
      {Column::ManInfo, false, false, {S::FirstParty}},
      {Column::FirstParty, true, true, then({S::Parties, S::Body})},
      {Column::ManInfo, false, true, then({S::Parties, S::Body})},
      {Column::WritContent, true, true, then({S::Body})},
      {Column::Other, false, false, closing},
      {Column::Judge, false, true, signedClosing},
      {Column::Date, false, true, signedClosing},
      {Column::Clerk, false, true, signedClosing},
      {Column::Other, false, true, signedClosing},
      {Column::AttachFirst, false, true, {S::AttachRest}},
      {Column::AttachRest, false, true, {S::AttachRest}},
  }};
  return states;
}

}  // namespace tools
