#include "tools/quorin-format/ParagraphTexts.h"

#include "tools/classifier/TextShape.h"

namespace tools {

std::vector<std::u16string> ParagraphTexts(const docmodel::DocumentContent& content) {
  std::vector<std::u16string> texts;
  texts.reserve(content.paragraphs.size());
  for (const auto& paragraph : content.paragraphs) {
    const bool onlyBreak = paragraph.sectionEnd && TrimBlanks(paragraph.text).empty();
    texts.push_back(onlyBreak ? paragraph.text + u'\f' : paragraph.text);
  }
  return texts;
}

}  // namespace tools
