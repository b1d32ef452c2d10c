#pragma once
// What the run did to the document that the clerk should hear of, beside what it was asked to do:
// the tracked changes it accepted (Word accepts them the same way, without a word), and list
// numbers that went with a style the run replaced.

#include <vector>

#include "docmodel/store/DocumentView.h"
#include "tools/messages/Catalogue.h"

namespace tools {

// One message a kind, none when the run did neither.
std::vector<messages::Said> EditNotesOf(const docmodel::DocumentView& formatted);

}  // namespace tools
