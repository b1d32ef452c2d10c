#pragma once
// Marks of blank paragraphs in a built segment list. The classifier marks every blank paragraph
// "s", so that no placement rule points at a paragraph the run removes; but a marked paragraph
// makes the run clear old formatting paragraph by paragraph (five automation calls each) instead
// of in one call. Only the marks that a rule's target depends on are needed.

#include <vector>

#include "params/PlacementSettings.h"
#include "tools/classifier/ClassifySegments.h"

namespace tools {

// Drops the "s" mark of every blank paragraph (empty target text) when each placement rule of
// `rules` resolves to the same paragraph without them. While one mark must stay the run clears
// paragraph by paragraph, and then every mark spares its paragraph's clearing: all stay or all go.
// A "t" or "p" mark (a paragraph kept as it stands, such as a section break) always stays, so
// then the "s" marks stay too.
void DropNeedlessBlankMarks(std::vector<Segment>& segments, const params::PlacementSettings& rules);

}  // namespace tools
