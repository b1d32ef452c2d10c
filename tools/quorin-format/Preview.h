#pragma once
// A page preview a person opens in a browser: one SVG per page as docmodel lays the document
// out, and an index.html that shows them side by side.

#include <string>

#include "docmodel/WordProcessor.h"

namespace tools {

// Writes DIR/page-001.svg, page-002.svg, … and DIR/index.html (DIR is created when missing);
// returns the number of pages. Paragraphs whose text is `noteText` (the blank-page note; empty:
// none) are marked as the note. Throws BadInput when a file cannot be written.
int WritePreview(const std::string& directory, const docmodel::DocumentView& view, const std::u16string& noteText);

}  // namespace tools
