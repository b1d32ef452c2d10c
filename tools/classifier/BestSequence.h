#pragma once
// Chooses the kinds of a whole document at once: the sequence of states (KindStates) for its lines
// that the order of a court document's parts allows and whose lines' scores add up to the most
// (the Viterbi algorithm: one pass over the lines keeps, for each state, the best sequence that
// ends there, then one pass back reads the winner). Time and memory grow linearly with the lines.

#include <vector>

#include "tools/classifier/KindScores.h"

namespace tools {

// One state per line, in order; ties go to the later state (a line in the head with no evidence
// takes the kind of the head line after it: a title wrapped in two is one title). Empty for no
// lines.
std::vector<State> BestStates(const std::vector<FeatureSet>& lines);

}  // namespace tools
