#pragma once
// The text of a paragraph as the classifier reads it: what a reader sees of the line, without the
// characters that stand for objects and without blanks.

#include <string>
#include <string_view>

namespace tools {

// The paragraph's text without blanks (those of TrimBlanks and the other Unicode spaces, such as
// the no-break space) and a table cell's end mark (U+0007), without invisible format characters (zero-width space and joiners, the
// byte order mark) and without the characters that stand for objects rather than text: an inline
// picture or object (U+0001), a note's reference mark (U+0002), a comment's mark (U+0005), a
// drawing's anchor (U+0008), and a field's begin, separator and end marks (U+0013, U+0014, U+0015)
// with the field's code between its begin and separator; a field's result stays. Word's
// Range.Text holds these characters, and docmodel's paragraph texts the first two.
//
// Returns `text` itself when it holds none of them, else the reading in `room` (reused).
std::u16string_view ReadableText(std::u16string_view text, std::u16string& room);

// True when the text holds a character that stands for an object (see above).
bool HoldsObjects(std::u16string_view text);

}  // namespace tools
