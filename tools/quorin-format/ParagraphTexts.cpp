#include "tools/quorin-format/ParagraphTexts.h"

#include "tools/classifier/TextShape.h"

namespace tools {
namespace {

bool HoldsOnlyItsBreak(const docmodel::ContentParagraph& paragraph) {
  return paragraph.sectionEnd && TrimBlanks(paragraph.text).empty();
}

}  // namespace

std::vector<std::u16string> ParagraphTexts(const docmodel::DocumentContent& content) {
  std::vector<std::u16string> texts;
  texts.reserve(content.paragraphs.size());
  for (const auto& paragraph : content.paragraphs)
    texts.push_back(HoldsOnlyItsBreak(paragraph) ? paragraph.text + u'\f' : paragraph.text);
  return texts;
}

LentParagraphTexts::LentParagraphTexts(docmodel::DocumentContent& content) : content_(content) {
  texts_.reserve(content.paragraphs.size());
  for (auto& paragraph : content.paragraphs) {
    const bool onlyBreak = HoldsOnlyItsBreak(paragraph);
    texts_.push_back(std::move(paragraph.text));
    if (onlyBreak) texts_.back() += u'\f';
  }
}

LentParagraphTexts::~LentParagraphTexts() {
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    auto& paragraph = content_.paragraphs[i];
    paragraph.text = std::move(texts_[i]);
    if (paragraph.sectionEnd && paragraph.text.ends_with(u'\f') && TrimBlanks(paragraph.text).empty())
      paragraph.text.pop_back();
  }
}

}  // namespace tools
