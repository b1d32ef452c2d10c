#pragma once
// A page preview a person opens in a browser: one SVG per page as docmodel lays the document
// out, and an index.html that shows them side by side.

#include <filesystem>
#include <string>

#include "docmodel/WordProcessor.h"

namespace tools {

// The preview written complete into a new folder of its own beside DIR. Commit puts that folder
// in DIR's place as a whole, moving in what else DIR held and dropping the pictures of an earlier
// preview; a preview never committed takes its folder away.
class StagedPreview {
 public:
  StagedPreview(std::string directory, std::filesystem::path folder, std::filesystem::path staging, int pages);
  ~StagedPreview();
  StagedPreview(StagedPreview&& other) noexcept;
  StagedPreview& operator=(StagedPreview&& other) noexcept;
  StagedPreview(const StagedPreview&) = delete;
  StagedPreview& operator=(const StagedPreview&) = delete;

  // Throws BadInput "cannot write the preview to DIR: reason"; DIR is then as it was.
  void Commit();

  std::string directory;  // as given
  int pages = 0;

 private:
  std::filesystem::path folder_;   // DIR, absolute
  std::filesystem::path staging_;  // empty once committed or moved from
};

// The files WritePreview writes, staged; throws BadInput as WritePreview does.
StagedPreview StagePreview(const std::string& directory, const docmodel::DocumentView& view, const std::u16string& noteText);

// Writes DIR/page-001.svg, page-002.svg, … and DIR/index.html (DIR and its parents are created
// when missing); returns the number of pages. Paragraphs whose text is `noteText` (the blank-page
// note; empty: none) are marked as the note. Throws BadInput when a file cannot be written.
int WritePreview(const std::string& directory, const docmodel::DocumentView& view, const std::u16string& noteText);

}  // namespace tools
