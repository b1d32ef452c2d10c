#pragma once
// The placement rules the tool uses when no --otherinfo is given. The control's built-in rules
// keep only the judges with the paragraph before them, so the date, seal and clerks can stand
// alone on the next page; a clerk keeps the whole closing block with the last body paragraph.

#include <string>

namespace tools {

// The first attachment starts a page; the last body paragraph and the whole closing block after
// it (judges, date, seal and copy notes, clerks) stay on one page: one keep-together rule per
// kind that may end the block, so the block is kept whichever of them it ends with.
const std::u16string& ToolPlacementRules();

}  // namespace tools
