#pragma once
// A note of what a Word file held that the embedded word processor does not keep (the Word-file
// reader's technical form, "paragraph formatting <w:suppressAutoHyphens>") said in a clerk's
// words: what was not kept and whether it changes the result.

#include <string>

#include "tools/messages/Catalogue.h"

namespace tools {

// The catalogue's note for `technical`; a note the table does not know is said as "not kept: …".
// A setting the note names is put in words of `language`, the language the note is shown in.
messages::Said ClerkNoteOf(const std::string& technical, messages::Language language);

}  // namespace tools
