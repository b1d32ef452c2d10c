#pragma once
// otherinfo: sections joined by "▲": page-break rules ("kind|position" joined by ";"),
// keep-together rules ("kind|position;kind|position" joined by "▼"), the blank-page note
// ("kind|position;kind|position;note text") and optionally the fit settings
// ("seven values;kind|position;kind|position").

#include <string_view>

#include "params/PlacementSettings.h"

namespace params {

// Updates `settings` from `otherinfo`. Fewer than three sections change nothing. Both rule lists
// are refilled in reverse order of the string. A malformed keep-together entry stops the parse
// silently, leaving the note and fit settings as they were; a missing required value throws
// InvalidArgument and keeps what was stored before it.
void ParsePlacementRules(std::u16string_view otherinfo, PlacementSettings& settings);

}  // namespace params
