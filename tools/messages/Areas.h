#pragma once
// The catalogue's areas, one file each (tools/messages/*Messages.cpp): a new area is a file and
// one line in Catalogue.cpp.

#include <span>

#include "tools/messages/Catalogue.h"

namespace messages {

std::span<const Message> ToolMessages();     // the command line: options, files, formats
std::span<const Message> KindNames();        // the kinds of paragraph by their Chinese names
std::span<const Message> RecognitionMessages();   // what a file is by its bytes, its encoding, the formats written
std::span<const Message> BatchAccountMessages();  // what became of each input of a batch; a stopped run
std::span<const Message> ClassifierMessages();  // why the classifier gave a paragraph its kind
std::span<const Message> RunNoteMessages();  // what a run did that the clerk should hear of
std::span<const Message> CloseDecisionMessages();  // page decisions within one line: the page to check

}  // namespace messages
