#pragma once
// The paragraph texts a segment list is built from: each paragraph's text without its mark, as a
// host reads it from Word. A paragraph that holds nothing but a section break is given as its
// break, "\f" (Word's Range.Text shows the break in place of the paragraph mark), so that it is no
// blank paragraph to the classifier and the run keeps it. A section break after text needs no such
// care: the run rewrites text in front of a paragraph's mark only.

#include <string>
#include <vector>

#include "docmodel/objects/DocumentImport.h"

namespace tools {

std::vector<std::u16string> ParagraphTexts(const docmodel::DocumentContent& content);

// The same texts lent rather than copied (a long document's text is large): they are moved out of
// the content and given back, as they were, when this ends.
class LentParagraphTexts {
 public:
  explicit LentParagraphTexts(docmodel::DocumentContent& content);
  ~LentParagraphTexts();
  LentParagraphTexts(const LentParagraphTexts&) = delete;
  LentParagraphTexts& operator=(const LentParagraphTexts&) = delete;

  const std::vector<std::u16string>& Texts() const { return texts_; }

 private:
  docmodel::DocumentContent& content_;
  std::vector<std::u16string> texts_;
};

}  // namespace tools
