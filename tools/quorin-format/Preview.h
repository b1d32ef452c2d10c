#pragma once
// A page preview a person opens in a browser: one SVG per page as docmodel lays the document
// out, and an index.html that shows them side by side.

#include <string>

#include <vector>

#include "docmodel/WordProcessor.h"
#include "tools/quorin-format/OutputFile.h"

namespace tools {

// The preview's files written to temporary files (OutputFile.h); Commit puts them in their places
// and removes the pages of an earlier, longer preview.
struct StagedPreview {
  std::string directory;
  int pages = 0;
  std::vector<OutputFile> files;
  void Commit();
};

// The files WritePreview writes, staged; throws BadInput as WritePreview does.
StagedPreview StagePreview(const std::string& directory, const docmodel::DocumentView& view, const std::u16string& noteText);

// Writes DIR/page-001.svg, page-002.svg, … and DIR/index.html (DIR is created when missing);
// returns the number of pages. Paragraphs whose text is `noteText` (the blank-page note; empty:
// none) are marked as the note. Throws BadInput when a file cannot be written.
int WritePreview(const std::string& directory, const docmodel::DocumentView& view, const std::u16string& noteText);

}  // namespace tools
