#include "tools/classifier/BestSequence.h"

#include <array>
#include <cstdint>

namespace tools {
namespace {

using Totals = std::array<int, kStates>;
using Steps = std::array<std::uint8_t, kStates>;  // each state's best predecessor

// For each state, the states the line before may be in.
const std::array<std::vector<std::size_t>, kStates>& Predecessors() {
  static const auto predecessors = [] {
    std::array<std::vector<std::size_t>, kStates> result;
    for (std::size_t from = 0; from < kStates; ++from)
      for (State to : KindStates()[from].next) result[static_cast<std::size_t>(to)].push_back(from);
    return result;
  }();
  return predecessors;
}

// Each column is scored once; states share their columns' scores.
Totals Scores(const FeatureSet& line) {
  std::array<int, kColumns> columns;
  for (std::size_t c = 0; c < kColumns; ++c) columns[c] = Score(static_cast<Column>(c), line);
  Totals scores;
  for (std::size_t s = 0; s < kStates; ++s) scores[s] = columns[static_cast<std::size_t>(KindStates()[s].column)];
  return scores;
}

}  // namespace

std::vector<State> BestStates(const std::vector<FeatureSet>& lines) {
  if (lines.empty()) return {};
  std::vector<Steps> steps(lines.size());
  Totals totals = Scores(lines[0]);
  for (std::size_t s = 0; s < kStates; ++s)
    if (!KindStates()[s].first) totals[s] = kImpossible;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const Totals scores = Scores(lines[i]);
    Totals next;
    for (std::size_t s = 0; s < kStates; ++s) {
      next[s] = kImpossible;
      if (scores[s] == kImpossible) continue;
      for (std::size_t from : Predecessors()[s]) {
        if (totals[from] == kImpossible || totals[from] + scores[s] < next[s]) continue;
        next[s] = totals[from] + scores[s];
        steps[i][s] = static_cast<std::uint8_t>(from);
      }
    }
    totals = next;
  }
  std::size_t best = kStates;
  for (std::size_t s = 0; s < kStates; ++s)
    if (KindStates()[s].last && totals[s] != kImpossible && (best == kStates || totals[s] >= totals[best])) best = s;
  std::vector<State> states(lines.size());
  for (std::size_t i = lines.size(); i-- > 0;) {
    states[i] = static_cast<State>(best);
    if (i > 0) best = steps[i][best];
  }
  return states;
}

}  // namespace tools
