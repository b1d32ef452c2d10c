#pragma once
// Chooses the kinds of a whole document at once: the sequence of states (KindStates) for its lines
// that the order of a court document's parts allows and whose lines' scores add up to the most
// (the Viterbi algorithm: one pass over the lines keeps, for each state, the best sequence that
// ends there, then one pass back reads the winner). Time and memory grow linearly with the lines.

#include <vector>

#include "tools/classifier/KindScores.h"

namespace tools {

// One state per line, in order; ties go to the earlier state (a line with no evidence either way
// stays in the block before it). Empty for no lines.
std::vector<State> BestStates(const std::vector<FeatureSet>& lines);

}  // namespace tools
