#pragma once
// The extent of a number of text units (characters, words, paragraphs, the story) from a position,
// as Range.Delete on a collapsed range counts them.

#include "docmodel/text/Story.h"

namespace docmodel {

struct UnitExtent_ {
  int from = 0, to = 0;  // characters to delete
  int units = 0;         // units covered
};

// unit: 1 character, 2 word, 3 sentence, 4 paragraph, 6 story. A negative count goes backwards.
// Raises AutomationError (invalid argument) for other units.
UnitExtent_ UnitExtent(const Story& story, int at, int unit, int count);

}  // namespace docmodel
