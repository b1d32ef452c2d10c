#include "tools/quorin-format/EditNotes.h"

#include <string>

namespace tools {

std::vector<messages::Said> EditNotesOf(const docmodel::DocumentView& formatted) {
  const docmodel::EditNotes notes = formatted.Notes();
  std::vector<messages::Said> said;
  if (notes.insertionsAccepted > 0 || notes.deletionsAccepted > 0)
    said.push_back(messages::Say("run.revisions-accepted", std::to_string(notes.insertionsAccepted), std::to_string(notes.deletionsAccepted)));
  if (notes.numbersDropped > 0) said.push_back(messages::Say("run.numbers-dropped", std::to_string(notes.numbersDropped)));
  return said;
}

}  // namespace tools
