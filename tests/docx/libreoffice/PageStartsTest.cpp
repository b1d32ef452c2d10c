// LibreOffice breaks the pages of the formatted samples where docmodel does: each paragraph
// starts on the same page, for the bundled samples as they are and with their body repeated to
// a long judgment. A fontconfig file of the test maps the Chinese fonts (宋体, 仿宋_GB2312, ...)
// to WenQuanYi Zen Hei Mono, whose ideographs are one em and Latin letters half an em wide as
// in those fonts and in docmodel; the Latin fonts fall back to their metric-compatible twins
// (Liberation), whose widths docmodel's table holds. A single line's height is still the font's
// own in LibreOffice (WenQuanYi's is about one em) where Word gives 宋体 and 仿宋 1.3 em, as
// docmodel does: so before the file is written, every single-spaced paragraph (the headers' and
// footers' among them) gets exactly the line height docmodel gives it, and the test checks that
// docmodel's pages did not change. LibreOffice lets no punctuation hang past the right indent:
// the cases compare its pages with docmodel's laid out without hanging punctuation, but one,
// which shows how the two differ. So only the layout rules can differ. One case adds to a sample
// an attachment in a section of its own on turned paper, with a table longer than a page: its
// pages take their own size in both; another numbers the body's paragraphs as a list, whose
// numbers take room in their first lines. Where LibreOffice is
// known to differ from Word, the case says how and shows both results. One soffice run converts
// every file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "OfficeCommands.h"
#include "WordFiles.h"
#include "automation/WordDispIds.h"
#include "docmodel/layout/LineMetrics.h"
#include "docmodel/objects/DocumentImport.h"
#include "docmodel/store/DocumentStore.h"
#include "docmodel/text/Properties.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "tools/quorin-format/ParagraphTexts.h"
#include "tools/quorin-format/ParameterFiles.h"
#include "tools/quorin-format/SegmentPlan.h"
#include "unicode/Utf.h"

namespace {

using docxtest::OnPath;
using docxtest::Output;
using docxtest::WithoutBlanks;
using tools::testing::ScratchFolder;

struct Case {
  std::string name;
  const char* sample;
  const char* otherinfo = nullptr;  // an example placement-rules file
  bool longBody = false;            // the body repeated until docmodel lays out 10 pages or more
  bool grid = false;                // the court's document grid: 28 characters a line, 22 lines a page
  const char* libreOfficeDiffers = nullptr;  // how LibreOffice is known to differ from Word here
  bool hanging = false;             // keep Word's hanging punctuation, which LibreOffice does not do
  bool attachment = false;          // a Word file of the sample and a turned attachment section with a table
  bool numbered = false;            // a Word file of the sample, its body paragraphs a numbered list
};

const Case kCases[] = {
    {"civil-judgment", "civil-judgment"},
    {"appellate-judgment", "appellate-judgment"},
    {"ruling", "ruling"},
    {"mediation", "mediation"},
    {"appellate-with-note", "appellate-judgment", "otherinfo-note.txt"},
    {"civil-judgment-long", "civil-judgment", nullptr, true},
    {"appellate-judgment-long", "appellate-judgment", nullptr, true},
    {"ruling-long", "ruling", nullptr, true},
    {"mediation-long", "mediation", nullptr, true},
    {"appellate-on-the-grid", "appellate-judgment", nullptr, false, true,
     "LibreOffice gives each 16-point character two cells of the 14.98-point character pitch (14 characters a line) "
     "where Word narrows it to one (28 a line), and it snaps exactly-spaced lines to the document's line grid (each "
     "28-point line takes a whole 31.8-point pitch), which Word does not; docmodel follows Word, so LibreOffice needs "
     "more pages"},
    {"appellate-hanging", "appellate-judgment", nullptr, false, false,
     "LibreOffice lets no punctuation hang past the right indent; Word (and docmodel) let a pause mark (、。，．) "
     "hang, so a line can hold one character more. The other cases compare with docmodel's pages without hanging",
     true},
    {"civil-judgment-with-attachment", "civil-judgment", nullptr, false, false, nullptr, false, true},
    {"civil-judgment-numbered", "civil-judgment", nullptr, false, false, nullptr, false, false, true},
};

constexpr char kMappedFont[] = "WenQuanYi Zen Hei Mono";

// Every family named like a Chinese font (宋 仿 黑 楷 隶 魏 圆 in its name) is the mapped font.
std::string FontMapping() {
  std::string conf = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                     "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n";
  for (const char* part : {"宋", "仿", "黑", "楷", "隶", "魏", "圆"})
    conf += std::string("  <match target=\"pattern\"><test name=\"family\" compare=\"contains\"><string>") + part +
            "</string></test><edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>" + kMappedFont +
            "</string></edit></match>\n";
  return conf + "</fontconfig>\n";
}

// The PDF's text without blanks and without lines that are only a page number, and where each
// page starts in it.
struct PdfPages {
  std::u16string text;
  std::vector<std::size_t> starts;
  int PageAt(std::size_t offset) const { return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()); }
};

PdfPages PagesOf(const std::string& pdf, const ScratchFolder& folder) {
  const std::string text = Output("pdftotext -layout -enc UTF-8 '" + pdf + "' -", folder);
  PdfPages pages;
  pages.starts.push_back(0);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\n\f", start), text.size());
    const std::string line = text.substr(start, end - start);
    if (line.find_first_not_of("0123456789 ") != std::string::npos) pages.text += WithoutBlanks(unicode::FromUtf8(line));
    if (end < text.size() && text[end] == '\f' && end + 1 < text.size()) pages.starts.push_back(pages.text.size());
    start = end + 1;
  }
  return pages;
}

// The sample with its body (the middle third of its paragraphs) written `times` times.
docmodel::docx::WordFile Lengthened(docmodel::docx::WordFile file, int times) {
  auto& paragraphs = file.content.paragraphs;
  const std::size_t from = paragraphs.size() / 3, to = paragraphs.size() * 2 / 3;
  const std::vector<docmodel::ContentParagraph> body(paragraphs.begin() + from, paragraphs.begin() + to);
  for (int i = 1; i < times; ++i) paragraphs.insert(paragraphs.begin() + to, body.begin(), body.end());
  return file;
}

tools::RunParameters ParametersOf(const Case& c) {
  tools::RunParameters parameters =
      tools::ReadRunParameters({}, {}, c.otherinfo ? std::optional<std::string>(tools::testing::Example(c.otherinfo)) : std::nullopt);
  if (c.grid) {
    const std::u16string off = u"|0|24|17|仿宋_GB2312|0|0|16|", on = u"|1|28|22|仿宋_GB2312|0|0|16|";
    const auto at = parameters.pageinfo.find(off);
    EXPECT_NE(at, std::u16string::npos) << "the built-in page list changed";
    if (at != std::u16string::npos) parameters.pageinfo.replace(at, off.size(), on);
  }
  return parameters;
}

tools::FormattedDocument Format(const docmodel::docx::WordFile& file, const tools::RunParameters& parameters) {
  return tools::FormatDocument(file.content, tools::PlanSegments(tools::ParagraphTexts(file.content), std::nullopt, parameters.otherinfo).seginfo,
                               parameters, docmodel::HostProfile::Word);
}

// Gives the single-spaced paragraphs of `paragraphs` exactly their single line height in
// docmodel: kLineFactor times their largest font size.
void PinSingleLines(std::vector<docmodel::ContentParagraph>& paragraphs, const std::vector<docmodel::StyleSnapshot>& styles,
                    const std::u16string& defaultStyle) {
  static const std::uint32_t kSize = 1u << docmodel::FieldIndex(docmodel::FontFields(), automation::disp::font::Size);
  static const std::uint32_t kRule = 1u << docmodel::FieldIndex(docmodel::FormatFields(), automation::disp::paragraphFormat::LineSpacingRule);
  static const std::uint32_t kSpacing = 1u << docmodel::FieldIndex(docmodel::FormatFields(), automation::disp::paragraphFormat::LineSpacing);
  for (auto& paragraph : paragraphs) {
    const std::u16string& name = paragraph.style.empty() ? defaultStyle : paragraph.style;
    const auto style = std::find_if(styles.begin(), styles.end(), [&](const auto& s) { return s.name == name; });
    if (style == styles.end()) continue;
    const auto format = docmodel::OverlayFormat(style->format, paragraph.format.mask, paragraph.format.values);
    if (format.lineSpacingRule != 0) continue;
    float largest = paragraph.runs.empty() ? style->font.size : 0;
    for (const auto& run : paragraph.runs) largest = std::max(largest, (run.font.mask & kSize) ? run.font.values.size : style->font.size);
    paragraph.format.mask |= kRule | kSpacing;
    paragraph.format.values.lineSpacingRule = 4;
    paragraph.format.values.lineSpacing = static_cast<float>(docmodel::kLineFactor * largest);
  }
}

void PinSingleLines(docmodel::DocumentContent& content) {
  const bool lineGrid = content.pageSetup.layoutMode == 1 || content.pageSetup.layoutMode == 2;
  if (!lineGrid) PinSingleLines(content.paragraphs, content.styles, docmodel::kNormalStyle);  // grid lines snap; exact ones do not
  for (auto& story : content.headers) PinSingleLines(story.paragraphs, content.styles, docmodel::kHeaderStyle);
  for (auto& story : content.footers) PinSingleLines(story.paragraphs, content.styles, docmodel::kFooterStyle);
}

struct Laid {
  int pages = 0;
  std::vector<docmodel::ParagraphSnapshot> paragraphs;
  std::vector<std::string> sizes;  // of each page, "W x H" in whole points
};

std::string Escaped(const std::u16string& text) {
  std::string escaped;
  for (char c : unicode::ToUtf8(text)) escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return escaped;
}

// The sample's paragraphs as a Word file. Numbered: the middle third are a list, "一、" and a tab
// to the next default tab stop. With an attachment: the sample in a portrait section, then a
// heading and a table of 24 rows on turned A4, more than one turned page holds.
docmodel::docx::WordFile AsWordFile(const docmodel::docx::WordFile& sample, const Case& c, const ScratchFolder& folder) {
  const auto paragraph = [](const std::string& text, const std::string& pPr = "") {
    return "<w:p>" + (pPr.empty() ? std::string() : "<w:pPr>" + pPr + "</w:pPr>") + "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
  };
  std::string body;
  const auto& paragraphs = sample.content.paragraphs;
  const std::size_t from = paragraphs.size() / 3, to = paragraphs.size() * 2 / 3;
  for (std::size_t i = 0; i + 1 < paragraphs.size(); ++i)
    body += paragraph(Escaped(paragraphs[i].text), c.numbered && i >= from && i < to ? "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>" : "");
  if (!c.attachment) {
    const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    const std::string rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
                             "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering\" Target=\"numbering.xml\"/>"
                             "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" Target=\"settings.xml\"/>"
                             "</Relationships>";
    const std::string numbering = "<w:numbering " + w + "><w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/>"
                                  "<w:numFmt w:val=\"chineseCounting\"/><w:lvlText w:val=\"%1、\"/><w:lvlJc w:val=\"left\"/></w:lvl></w:abstractNum>"
                                  "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num></w:numbering>";
    body += paragraph(Escaped(paragraphs.back().text)) + "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>";
    return docmodel::docx::ReadWordFile(docxtest::Save(
        folder, c.name + "-input.docx",
        docxtest::Package(body, "", {{"word/_rels/document.xml.rels", rels}, {"word/numbering.xml", numbering},
                                     {"word/settings.xml", "<w:settings " + w + "><w:defaultTabStop w:val=\"420\"/></w:settings>"}})));
  }
  body += paragraph(Escaped(paragraphs.back().text), "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>");
  body += paragraph("附件：财产清单");
  body += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"7000\"/><w:gridCol w:w=\"7000\"/></w:tblGrid>";
  for (int r = 1; r <= 24; ++r)
    body += "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"7000\" w:type=\"dxa\"/></w:tcPr>" + paragraph("财产第" + std::to_string(r) + "项") +
            "</w:tc><w:tc><w:tcPr><w:tcW w:w=\"7000\" w:type=\"dxa\"/></w:tcPr>" + paragraph("价值" + std::to_string(r * 1000) + "元") + "</w:tc></w:tr>";
  body += "</w:tbl>" + paragraph("以上财产均已查封。");
  body += "<w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" "
          "w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>";
  return docmodel::docx::ReadWordFile(docxtest::Save(folder, c.name + "-input.docx", docxtest::Package(body)));
}

Laid Write(const Case& c, const ScratchFolder& folder) {
  const auto sample = tools::ReadDocument(tools::testing::Example(std::string(c.sample) + ".txt"));
  const auto text = c.attachment || c.numbered ? AsWordFile(sample, c, folder) : sample;
  const tools::RunParameters parameters = ParametersOf(c);
  for (int times = 1;; ++times) {
    const auto file = Lengthened(text, times);
    const auto formatted = Format(file, parameters);
    const auto view = formatted.wordProcessor->View(formatted.document);
    if (c.longBody && view.PageCount() < 10 && times < 30) continue;
    docmodel::DocumentContent content = docmodel::ContentOf(*formatted.wordProcessor, formatted.document);
    PinSingleLines(content);
    {
      docmodel::WordProcessor word;
      const auto pinned = word.View(docmodel::OpenContent(word, content));
      EXPECT_EQ(pinned.PageCount(), view.PageCount()) << c.name << ": pinning the single lines changed docmodel's pages";
      for (int i = 1; i <= view.ParagraphCount(); ++i)
        EXPECT_EQ(pinned.Paragraph(i).page, view.Paragraph(i).page) << c.name << ": pinning moved paragraph " << i;
    }
    docmodel::WordProcessor word;
    tools::SaveDocument(folder / (c.name + ".docx"), word, docmodel::OpenContent(word, content), &file);
    // The file keeps Word's hanging punctuation; LibreOffice breaks it as docmodel does without.
    if (!c.hanging)
      for (auto& style : content.styles) style.format.hangingPunctuation = 0;
    docmodel::WordProcessor compared;
    const auto laidOut = compared.View(docmodel::OpenContent(compared, content));
    Laid laid{laidOut.PageCount(), {}, {}};
    for (int i = 1; i <= laidOut.ParagraphCount(); ++i) laid.paragraphs.push_back(laidOut.Paragraph(i));
    for (const auto& page : laidOut.Pages())
      laid.sizes.push_back(std::to_string(std::lround(page.width)) + " x " + std::to_string(std::lround(page.height)));
    return laid;
  }
}

// The size of each page of the PDF, "W x H" in whole points.
std::vector<std::string> PageSizes(const std::string& pdf, int pages, const ScratchFolder& folder) {
  const std::string info = Output("pdfinfo -f 1 -l " + std::to_string(pages) + " '" + pdf + "'", folder);
  std::vector<std::string> sizes;
  for (std::size_t at = info.find(" size: "); at != std::string::npos; at = info.find(" size: ", at + 1)) {
    double width = 0, height = 0;
    if (std::sscanf(info.c_str() + at, " size: %lf x %lf", &width, &height) == 2)
      sizes.push_back(std::to_string(std::lround(width)) + " x " + std::to_string(std::lround(height)));
  }
  return sizes;
}

// Page by page, the numbers of the paragraphs starting there ("1-12 / 13-16 / ..."); paragraphs
// without text other than digits (LibreOffice's page shows nothing to find) are left out.
std::string Starts(const std::vector<int>& pages, const std::vector<int>& numbers) {
  std::string shown;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i == 0 || pages[i] != pages[i - 1]) shown += (i == 0 ? "" : " / ") + std::to_string(pages[i]) + ": ";
    else shown += ",";
    shown += std::to_string(numbers[i]);
  }
  return shown;
}

TEST(LibreOffice, StartsEveryParagraphOfTheSamplesOnDocmodelsPage) {
  if (!OnPath("soffice") || !OnPath("pdftotext") || !OnPath("pdfinfo"))
    GTEST_SKIP() << "soffice, pdfinfo or pdftotext is not installed (Debian: libreoffice-writer-nogui, poppler-utils)";
  if (std::system((std::string("fc-list | grep -q '") + kMappedFont + "'").c_str()) != 0)
    GTEST_SKIP() << kMappedFont << " is not installed (Debian: fonts-wqy-zenhei)";
  ScratchFolder folder;
  folder.Write("fonts.conf", FontMapping());
  std::vector<Laid> laid;
  std::string files;
  for (const Case& c : kCases) {
    laid.push_back(Write(c, folder));
    files += " '" + folder / (c.name + ".docx") + "'";
  }
  Output("FONTCONFIG_FILE='" + folder / "fonts.conf" + "' timeout 280 soffice -env:UserInstallation=file://" + folder / "profile" + " --headless --convert-to pdf --outdir '" +
             folder / "pdf" + "'" + files,
         folder);
  for (std::size_t k = 0; k < std::size(kCases); ++k) {
    const Case& c = kCases[k];
    SCOPED_TRACE(c.name);
    const std::string pdf = folder / ("pdf/" + c.name + ".pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const PdfPages pages = PagesOf(pdf, folder);
    std::vector<int> docmodelPages, libreOfficePages, numbers;
    std::size_t at = 0;
    for (std::size_t i = 0; i < laid[k].paragraphs.size(); ++i) {
      const auto& paragraph = laid[k].paragraphs[i];
      const std::u16string wanted = WithoutBlanks(paragraph.text);
      if (wanted.find_first_not_of(u"0123456789") == std::u16string::npos) continue;
      const auto found = pages.text.find(wanted, at);
      if (found == std::u16string::npos) {
        // Where LibreOffice lays out differently, pdftotext may split a line's text apart.
        if (c.libreOfficeDiffers) continue;
        ADD_FAILURE() << "paragraph " << i + 1 << " is not in the PDF after the ones before it: " << unicode::ToUtf8(paragraph.text);
        break;
      }
      at = found + wanted.size();
      numbers.push_back(static_cast<int>(i) + 1);
      docmodelPages.push_back(paragraph.page);
      libreOfficePages.push_back(pages.PageAt(found));
    }
    const int libreOfficeCount = static_cast<int>(pages.starts.size());
    if (c.libreOfficeDiffers) {
      std::cout << c.name << ": " << c.libreOfficeDiffers << ".\n  docmodel (" << laid[k].pages << " pages): "
                << Starts(docmodelPages, numbers) << "\n  LibreOffice (" << libreOfficeCount << " pages): "
                << Starts(libreOfficePages, numbers) << "\n";
      EXPECT_GE(libreOfficeCount, laid[k].pages) << c.libreOfficeDiffers;
      continue;
    }
    EXPECT_EQ(libreOfficeCount, laid[k].pages);
    if (c.attachment) {
      EXPECT_EQ(PageSizes(pdf, libreOfficeCount, folder), laid[k].sizes) << "LibreOffice's page sizes, then docmodel's";
    }
    // LibreOffice moves a paragraph that keeps with the next one whole to the next page; Word
    // (and docmodel) split it there and keep only its last line (two with widow control) with
    // the next paragraph. Such a paragraph may start a page later in LibreOffice; none other.
    std::string movedWhole;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const auto number = static_cast<std::size_t>(numbers[i]);
      const bool split = number < laid[k].paragraphs.size() && laid[k].paragraphs[number].page == docmodelPages[i] + 1;
      if (laid[k].paragraphs[number - 1].format.keepWithNext != 0 && split && libreOfficePages[i] == docmodelPages[i] + 1) {
        movedWhole += " " + std::to_string(number);
        libreOfficePages[i] = docmodelPages[i];
      }
    }
    if (!movedWhole.empty())
      std::cout << c.name << ": LibreOffice moves the keep-with-next paragraphs" << movedWhole
                << " whole to the next page, where Word and docmodel split them\n";
    EXPECT_EQ(Starts(libreOfficePages, numbers), Starts(docmodelPages, numbers)) << "LibreOffice's page starts, then docmodel's";
    if (c.otherinfo) {
      // The note stands on a page of its own, after the last paragraph of body text.
      int lastBody = 0, note = 0;
      for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto& paragraph = laid[k].paragraphs[static_cast<std::size_t>(numbers[i] - 1)];
        if (paragraph.style.rfind(u"quorinWritContent", 0) == 0) lastBody = libreOfficePages[i];
        if (paragraph.text == u"（此页无正文）") note = libreOfficePages[i];
      }
      EXPECT_GT(note, lastBody) << "the note shares a page with body text";
    }
  }
}

}  // namespace
