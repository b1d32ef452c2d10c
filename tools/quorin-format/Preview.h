#pragma once
// A page preview a person opens in a browser: one SVG per page as docmodel lays the document
// out, and an index.html that shows them side by side.

#include <string>
#include <vector>

#include "docmodel/objects/WordProcessor.h"
#include "tools/quorin-format/PreviewFolder.h"
#include "tools/quorin-format/PreviewSvg.h"
#include "tools/quorin-format/SharedWork.h"

namespace tools {

// The preview being written into its staging folder: DIR/page-001.svg, page-002.svg, … and
// DIR/index.html, once committed (DIR and its parents are created when missing). Paragraphs whose
// text is `noteText` (the blank-page note; empty: none) are marked as the note. Pages are drawn
// and written by threads of their own while the caller goes on (writing the Word file). The pages
// and all else they read are taken from the view when it starts, so those threads never read the
// document, which the caller may go on reading (not editing) meanwhile.
class PreviewWriting {
 public:
  // Throws BadInput "cannot write the preview to DIR: reason".
  PreviewWriting(const std::string& directory, const docmodel::DocumentView& view, const std::u16string& noteText);
  PreviewWriting(const PreviewWriting&) = delete;
  PreviewWriting& operator=(const PreviewWriting&) = delete;

  // Waits for every file; throws BadInput "cannot write the preview to DIR: cannot write FILE:
  // reason" for the first that failed. Once only.
  StagedPreview Finish();

 private:
  void WritePage(std::size_t index) const;

  StagedPreview staged_;
  std::vector<docmodel::PageSnapshot> pages_;
  PreviewDocument document_;
  SharedWork writing_;  // last: its threads end before what they read goes
};

}  // namespace tools
