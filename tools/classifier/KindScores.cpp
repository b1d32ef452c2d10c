#include "tools/classifier/KindScores.h"

namespace tools {

const std::array<KindColumn, kColumns>& KindColumns() {
  static const std::array<KindColumn, kColumns> columns = {{
      {u"CountryName", u"国名", true},
      {u"CourtName", u"法院名称", true},
      {u"WritName", u"文书名称", true},
      {u"CaseNum", u"案号", true},
      {u"ManInfo", u"当事人信息", true},
      {u"ManInfo", u"当事人信息", false},
      {u"WritContent", u"正文", false},
      {u"Other", u"其他", false},
      {u"Judge", u"审判人员", true},
      {u"Date", u"日期", true},
      {u"Clerk", u"书记员", true},
      {u"Attach", u"附件", true},
      {u"Attach", u"附件", false},
  }};
  return columns;
}

// Weights by column: CountryName CourtName WritName CaseNum FirstParty ManInfo WritContent Other
// Judge Date Clerk AttachFirst AttachRest. A line that looks like nothing loses a point in the
// party block and the closing block and none in the body, so it goes with the block around it:
// between two party lines it stays a party's (-1 against the +10 of the party line after it),
// after the last one it starts the body. Only a listed role starts the party block; particulars
// under a role the list lacks and the rest of a wrapped paragraph only carry it on. The body's
// words cost a party line more than any party evidence brings. A sentence costs the closing block
// more than its signature lines bring, so a signature-shaped line in the body stays body text.
const FeatureWeights& BaseWeights() {
  static const FeatureWeights base = {u"每行", {0, 0, 0, 0, -1, -1, 0, -1, 0, 0, 0, 0, 0}};
  return base;
}

const std::array<FeatureWeights, static_cast<std::size_t>(Feature::Count)>& FeatureWeightTable() {
  // clang-format off
  static const std::array<FeatureWeights, static_cast<std::size_t>(Feature::Count)> table = {{
      //                        Cty Crt Wrt Num Pt1 Man Bdy  Oth Jdg Dat Clk AtF AtR
      {u"国名",               {10,  0,  0,  0,  0,  0,  0,   0,  0,  0,  0,  0,  0}},
      {u"法院名称",           { 0, 10,  0,  0,  0,  0,  0,   0,  0,  0,  0,  0,  0}},
      {u"文书名称",           { 0,  0, 10,  0,  0,  0,  0,   0,  0,  0,  0,  0,  0}},
      {u"案号",               { 0,  0,  0, 10,  0,  0,  0,   0,  0,  0,  0,  0,  0}},
      {u"诉讼地位开头",       { 0,  0,  0,  0, 11, 11,  0,   0,  0,  0,  0,  0,  0}},
      {u"共同代理人",         { 0,  0,  0,  0, 11, 11,  0,   0,  0,  0,  0,  0,  0}},
      {u"称谓与身份事项",     { 0,  0,  0,  0,  0,  7,  0,   0,  0,  0,  0,  0,  0}},
      {u"接续身份事项",       { 0,  0,  0,  0,  0,  5,  0,   0,  0,  0,  0,  0,  0}},
      {u"诉讼地位开头的叙述", { 0,  0,  0,  0,-12,-12,  1,   0,  0,  0,  0,  0,  0}},
      {u"正文用语",           { 0,  0,  0,  0,-12,-12,  1, -20,  0,  0,  0,  0,  0}},
      {u"审判人员署名",       { 0,  0,  0,  0,  0,  0,  0,   0, 10,  0,  0,  0,  0}},
      {u"日期",               { 0,  0,  0,  0,  0,  0,  0,   0,  0, 10,  0,  0,  0}},
      {u"书记员署名",         { 0,  0,  0,  0,  0,  0,  0,   0,  0,  0, 10,  0,  0}},
      {u"院印或核对附注",     { 0,  0,  0,  0,  0,  0,  0,   6,  0,  0,  0,  0,  0}},
      {u"法院署名",           { 0,  0,  0,  0,  0,  0,  0,   2,  0,  0,  0,  0,  0}},
      {u"附件标记",           { 0,  0,  0,  0,  0,  0,  0,   0,  0,  0,  0, 10,  0}},
      {u"句中标点",           { 0,  0,  0,  0,  0,  0,  0, -20,  0,  0,  0,  0,  0}},
      {u"长行",               { 0,  0,  0,  0,  0,  0,  0, -20,  0,  0,  0,  0,  0}},
      {u"句号结尾",           { 0,  0,  0,  0,  0,  0,  0,  -2,  0,  0,  0,  0,  0}},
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
      {Column::CountryName, true, true, then({S::Country, S::Court, S::Title, S::CaseNumber, S::FirstParty, S::Body})},
      {Column::CourtName, true, true, then({S::Court, S::Title, S::CaseNumber, S::FirstParty, S::Body})},
      {Column::WritName, true, true, then({S::Title, S::CaseNumber, S::FirstParty, S::Body})},
      {Column::CaseNum, true, true, then({S::CaseNumber, S::FirstParty, S::Body})},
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
