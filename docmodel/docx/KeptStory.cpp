#include "docmodel/docx/KeptStory.h"

#include <algorithm>
#include <string_view>

#include "unicode/Utf.h"
#include "xml/TextOf.h"

namespace docmodel::docx {
namespace {

// The w:p that holds `node` most closely.
pugi::xml_node ParagraphOf(pugi::xml_node node) {
  for (pugi::xml_node up = node.parent(); up; up = up.parent())
    if (std::string_view(up.name()) == "w:p") return up;
  return {};
}

// The runs of a paragraph merged where their fonts agree, an empty list as one run of no direct
// font, so that the two ways of saying "no direct font" compare equal.
std::vector<ContentRun> Runs(const ContentParagraph& p) {
  std::vector<ContentRun> runs;
  for (const ContentRun& run : p.runs) {
    if (run.length <= 0) continue;
    if (!runs.empty() && runs.back().font == run.font) runs.back().length += run.length;
    else runs.push_back(run);
  }
  if (runs.empty()) runs.push_back({static_cast<int>(p.text.size()) + 1, FontOverride{}});
  return runs;
}

bool SameParagraph(const ContentParagraph& a, const ContentParagraph& b, const std::u16string& defaultStyle) {
  const auto style = [&](const ContentParagraph& p) { return p.style.empty() ? defaultStyle : p.style; };
  const std::vector<ContentRun> ra = Runs(a), rb = Runs(b);
  const bool sameRuns = std::equal(ra.begin(), ra.end(), rb.begin(), rb.end(),
                                   [](const ContentRun& x, const ContentRun& y) { return x.length == y.length && x.font == y.font; });
  return a.text == b.text && style(a) == style(b) && a.format == b.format && a.fitTextWidth == b.fitTextWidth && sameRuns;
}

}  // namespace

std::vector<ContentParagraph> StandInParagraphs(pugi::xml_node root, const StyleSheet& sheet) {
  std::vector<ContentParagraph> paragraphs;
  for (const pugi::xpath_node found : root.select_nodes(".//w:p")) {
    const pugi::xml_node p = found.node();
    ContentParagraph paragraph;
    const auto style = sheet.paragraphNames.find(p.child("w:pPr").child("w:pStyle").attribute("w:val").value());
    paragraph.style = style != sheet.paragraphNames.end() ? style->second : sheet.defaultParagraphStyle;
    for (const pugi::xpath_node t : p.select_nodes(".//w:t"))
      if (ParagraphOf(t.node()) == p) paragraph.text += unicode::FromUtf8(xml::TextOf(t.node()));
    for (char16_t& c : paragraph.text)
      if (c < 0x20) c = u' ';  // a line end kept in the text: a story's text holds no marks
    paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

bool StillAsRead(const ContentHeaderFooter& story, const ContentHeaderFooter& asRead, const std::u16string& defaultStyle) {
  const std::vector<ContentParagraph> one(1);
  const auto& a = story.paragraphs.empty() ? one : story.paragraphs;
  const auto& b = asRead.paragraphs.empty() ? one : asRead.paragraphs;
  return story.pageNumbers == asRead.pageNumbers &&
         std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto& x, const auto& y) { return SameParagraph(x, y, defaultStyle); });
}

}  // namespace docmodel::docx
