#pragma once
// Segments whose kind the style parameters do not define. The control styles nothing for them
// and says nothing, so a misspelled kind in a segment list ("casenum", "Foo") silently leaves its
// paragraph unstyled; the tool names each one.

#include <string>
#include <vector>

#include "tools/classifier/ClassifySegments.h"
#include "tools/messages/Catalogue.h"

namespace tools {

// One message per segment that the styling step would style (a target text, no mark "t" or "p")
// and whose kind no style record names, with the record's index and the defined kind it differs
// from only in case, if any. None when the style parameters do not parse: the run reports that.
std::vector<messages::Said> UndefinedKindWarnings(const std::vector<Segment>& segments, const std::u16string& styleinfo);

}  // namespace tools
