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
std::span<const Message> InputMessages();    // the files and documents read and written
std::span<const Message> RunMessages();      // a formatting run, its parameters and segment list
std::span<const Message> NoteMessages();     // what a Word file held that is not kept, in a clerk's words
std::span<const Message> BatchMessages();    // the batch: its plan, progress and closing line
std::span<const Message> ServiceMessages();  // the service's refusals and serve's options
std::span<const Message> PageMessages();     // the clerk's web page
std::span<const Message> ProfileMessages();  // court profiles: their keys and values
std::span<const Message> HelpMessages();     // the tool's and serve's --help
std::span<const Message> CloseDecisionMessages();  // page decisions within one line: the page to check

}  // namespace messages
