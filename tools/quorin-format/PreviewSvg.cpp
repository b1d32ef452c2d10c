#include "tools/quorin-format/PreviewSvg.h"

#include <algorithm>

#include "docmodel/layout/LineMetrics.h"
#include "tools/quorin-format/SvgNumber.h"
#include "tools/quorin-format/XmlText.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

// Appends the x of every character of a line: natural advances, any extra width of a justified
// or fitted line shared out between the characters, a narrower fitted line squeezed.
void AppendCharacterPositions(std::string& out, const docmodel::LineSnapshot& line) {
  thread_local std::vector<double> advances;
  advances.clear();
  double natural = 0;
  for (char16_t c : line.text) {
    if (docmodel::IsTrailSurrogate(c)) continue;
    advances.push_back(docmodel::CharacterWidth(docmodel::IsFullWidth(c), line.fontSize));
    natural += advances.back();
  }
  if (advances.empty()) return AppendSvgNumber(out, line.left);
  double extra = 0, scale = 1;
  if (line.width > natural && advances.size() > 1)
    extra = (line.width - natural) / static_cast<double>(advances.size() - 1);
  else if (line.width > 0 && line.width < natural)
    scale = line.width / natural;
  double x = line.left;
  for (std::size_t i = 0; i < advances.size(); ++i) {
    if (i) out += ' ';
    AppendSvgNumber(out, x);
    x += advances[i] * scale + extra;
  }
}

const char* AnchorOf(int alignment, int page) {
  if (alignment == 3) alignment = page % 2 == 1 ? 0 : 2;  // inside: towards the binding
  if (alignment == 4) alignment = page % 2 == 1 ? 2 : 0;  // outside
  return alignment == 1 ? "middle" : alignment == 2 ? "end" : "start";
}

// Appends the pieces in turn: texts as they are, numbers formatted.
struct Svg {
  std::string& out;
  Svg& operator<<(std::string_view text) {
    out += text;
    return *this;
  }
  Svg& operator<<(double number) {
    AppendSvgNumber(out, number);
    return *this;
  }
};

void AppendHeaderFooter(std::string& out, const docmodel::HeaderFooterSnapshot& look, const std::u16string& text,
                        double baseline, int page, const docmodel::PageSetupValues& setup, const char* role) {
  if (text.empty()) return;
  const int alignment = look.pageNumbers.present ? look.pageNumbers.alignment : look.format.alignment;
  const char* anchor = AnchorOf(alignment, page);
  const double x = anchor[0] == 'm'   ? setup.pageWidth / 2
                   : anchor[0] == 'e' ? setup.pageWidth - setup.rightMargin
                                      : setup.leftMargin + setup.gutter;
  Svg{out} << "  <text class=\"" << role << "\" xml:space=\"preserve\" x=\"" << x << "\" y=\"" << baseline
           << "\" text-anchor=\"" << anchor << "\" font-size=\"" << static_cast<double>(look.font.size)
           << "\" font-family=\"" << XmlText(FontFamilyOf(look.font.nameFarEast)) << "\">" << XmlText(text)
           << "</text>\n";
}

}  // namespace

std::string FontFamilyOf(std::u16string_view fontName) {
  // Families that render a font name of the word processor, by a part of that name.
  static const std::vector<std::pair<std::string, std::vector<std::string>>> kKnown = {
      {"仿宋", {"仿宋_GB2312", "FangSong_GB2312", "FangSong", "仿宋", "STFangsong"}},
      {"宋体", {"SimSun", "宋体", "Songti SC", "STSong"}},
      {"黑体", {"SimHei", "黑体", "Noto Sans CJK SC", "Source Han Sans SC"}},
      {"楷体", {"KaiTi_GB2312", "KaiTi", "楷体", "STKaiti"}},
  };
  static const std::vector<std::string> kFallbacks = {"FangSong", "仿宋", "SimSun", "宋体", "Noto Serif CJK SC",
                                                      "Source Han Serif SC"};
  const std::string name = unicode::ToUtf8(fontName);
  std::vector<std::string> families;
  for (const auto& [part, list] : kKnown)
    if (name.find(part) != std::string::npos) families = list;
  if (families.empty() && !name.empty() && name.find_first_of("'\"") == std::string::npos) families.push_back(name);
  for (const auto& fallback : kFallbacks)
    if (std::find(families.begin(), families.end(), fallback) == families.end()) families.push_back(fallback);
  std::string css;
  for (const auto& family : families) css += "'" + family + "', ";
  return css + "serif";
}

PreviewDocument::PreviewDocument(const docmodel::DocumentView& view, std::u16string noteText)
    : setup_(view.PageSetup()) {
  looks_.resize(static_cast<std::size_t>(view.ParagraphCount()) + 1);
  for (int number = 1; number < static_cast<int>(looks_.size()); ++number) {
    const docmodel::ParagraphSnapshot paragraph = view.Paragraph(number);
    auto family = families_.find(paragraph.font.nameFarEast);
    if (family == families_.end())
      family = families_.emplace(paragraph.font.nameFarEast, XmlText(FontFamilyOf(paragraph.font.nameFarEast))).first;
    looks_[static_cast<std::size_t>(number)] =
        ParagraphLook{family->second, paragraph.font.bold != 0, !noteText.empty() && paragraph.text == noteText};
  }
  for (int index = 1; index <= 3; ++index) {
    headers_[static_cast<std::size_t>(index - 1)] = view.Header(index);
    footers_[static_cast<std::size_t>(index - 1)] = view.Footer(index);
  }
}

const docmodel::HeaderFooterSnapshot& PreviewDocument::HeaderOn(const docmodel::PageSnapshot& page) const {
  return headers_.at(static_cast<std::size_t>(page.headerFooter - 1));
}
const docmodel::HeaderFooterSnapshot& PreviewDocument::FooterOn(const docmodel::PageSnapshot& page) const {
  return footers_.at(static_cast<std::size_t>(page.headerFooter - 1));
}

std::string RenderPageSvg(const docmodel::PageSnapshot& page, const PreviewDocument& document) {
  const docmodel::PageSetupValues& setup = document.Setup();
  std::string out;
  out.reserve(256 + page.lines.size() * 64 * 8);
  Svg svg{out};
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << page.width << "\" height=\"" << page.height
      << "\" viewBox=\"0 0 " << page.width << " " << page.height << "\">\n";
  svg << "  <style>text { white-space: pre; } .note { fill: #a0262a; } .header, .footer { fill: #444; }</style>\n";
  svg << "  <rect class=\"page\" x=\"0\" y=\"0\" width=\"" << page.width << "\" height=\"" << page.height
      << "\" fill=\"white\" stroke=\"#888\"/>\n";
  svg << "  <rect class=\"margins\" x=\"" << static_cast<double>(setup.leftMargin + setup.gutter) << "\" y=\""
      << static_cast<double>(setup.topMargin) << "\" width=\""
      << static_cast<double>(page.width - setup.leftMargin - setup.rightMargin - setup.gutter) << "\" height=\""
      << static_cast<double>(page.height - setup.topMargin - setup.bottomMargin)
      << "\" fill=\"none\" stroke=\"#ddd\" stroke-dasharray=\"4 4\"/>\n";
  // Baselines from the layout: the header's first line below its top, the footer's last line
  // above its bottom (the footer distance).
  const docmodel::HeaderFooterSnapshot& header = document.HeaderOn(page);
  AppendHeaderFooter(out, header, page.headerText, page.headerTop + header.font.size, page.number, setup, "header");
  for (const docmodel::LineSnapshot& line : page.lines) {
    const auto& look = document.Paragraph(line.paragraph);
    if (look.note)
      svg << "  <rect class=\"note-box\" x=\"" << line.left - 2 << "\" y=\"" << line.top << "\" width=\""
          << line.width + 4 << "\" height=\"" << line.height
          << "\" fill=\"#fbeaea\" stroke=\"#a0262a\" stroke-dasharray=\"3 2\"/>\n";
    if (line.text.empty()) continue;
    const double baseline = line.top + line.height / 2 + line.fontSize * 0.35;
    // xml:space keeps runs of spaces: renderers that ignore the CSS white-space collapse them.
    svg << "  <text" << (look.note ? " class=\"note\"" : "") << " xml:space=\"preserve\" x=\"";
    AppendCharacterPositions(out, line);
    svg << "\" y=\"" << baseline << "\" font-size=\"" << line.fontSize << "\" font-family=\""
        << look.fontFamilyXml << "\"" << (look.bold ? " font-weight=\"bold\"" : "") << ">";
    AppendXmlText(out, line.text);
    svg << "</text>\n";
  }
  const docmodel::HeaderFooterSnapshot& footer = document.FooterOn(page);
  AppendHeaderFooter(out, footer, page.footerText, page.footerTop + page.footerHeight - 0.3 * footer.font.size,
                     page.number, setup, "footer");
  svg << "</svg>\n";
  return out;
}

}  // namespace tools
