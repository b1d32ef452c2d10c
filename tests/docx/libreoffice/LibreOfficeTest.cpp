// LibreOffice reads the formatted samples: converting them to PDF succeeds, each PDF has
// docmodel's page count and page size, its text shows every paragraph in order, and each page
// shows the page number docmodel shows on it. One soffice run converts
// all samples, with a profile of its own and a time limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "OfficeCommands.h"
#include "WordFiles.h"
#include "tools/quorin-format/DocumentFiles.h"
#include "unicode/Utf.h"

namespace {

using docxtest::OnPath;
using docxtest::Output;
using docxtest::WithoutBlanks;
using tools::testing::ScratchFolder;

// Where LibreOffice breaks pages differently from docmodel, and why; the count it reaches.
struct KnownDifference {
  int libreOfficePages;
  const char* reason;
};
// None at present: with line units written as points too, LibreOffice breaks the samples' pages
// where docmodel does.
const std::map<std::string, KnownDifference> kKnownDifferences = {};

struct PdfInfo {
  int pages = -1;
  double width = 0, height = 0;  // points
};

PdfInfo InfoOf(const std::string& pdf, const ScratchFolder& folder) {
  const std::string info = Output("pdfinfo '" + pdf + "'", folder);
  PdfInfo result;
  if (const auto at = info.find("Pages:"); at != std::string::npos) result.pages = std::atoi(info.c_str() + at + 6);
  if (const auto at = info.find("Page size:"); at != std::string::npos)
    std::sscanf(info.c_str() + at + 10, "%lf x %lf", &result.width, &result.height);
  return result;
}

// Per page, the lines that hold only a number: the page numbers shown.
std::vector<std::string> PageNumbersShown(const std::string& pdf, const ScratchFolder& folder) {
  const std::string text = Output("pdftotext -layout -enc UTF-8 '" + pdf + "' -", folder);
  std::vector<std::string> numbers(1);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\n\f", start), text.size());
    const std::string line = text.substr(start, end - start);
    const auto first = line.find_first_not_of(' ');
    if (first != std::string::npos && line.find_first_not_of("0123456789 ") == std::string::npos)
      numbers.back() += line.substr(first, line.find_last_not_of(' ') - first + 1);
    if (end < text.size() && text[end] == '\f') numbers.emplace_back();
    start = end + 1;
  }
  return numbers;
}

// The PDF's text without blanks and without the lines that are only a page number.
std::u16string PdfText(const std::string& pdf, const ScratchFolder& folder) {
  const std::string text = Output("pdftotext -layout -enc UTF-8 '" + pdf + "' -", folder);
  std::u16string kept;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\n\f", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find_first_not_of("0123456789 ") != std::string::npos)
      for (char16_t c : unicode::FromUtf8(line))
        if (c != u' ' && c != u'\u3000' && c != u'\t') kept += c;
    start = end + 1;
  }
  return kept;
}

TEST(LibreOffice, ReadsTheFormattedSamplesAsDocmodelLaysThemOut) {
  if (!OnPath("soffice") || !OnPath("pdfinfo") || !OnPath("pdftotext"))
    GTEST_SKIP() << "soffice, pdfinfo or pdftotext is not installed (Debian: libreoffice-writer-nogui, poppler-utils)";
  ScratchFolder folder;
  std::map<std::string, int> docmodelPages;
  std::map<std::string, std::vector<std::string>> docmodelNumbers;
  std::map<std::string, docmodel::PageSetupValues> pageSetups;
  std::map<std::string, std::vector<std::u16string>> paragraphs;
  std::string files;
  for (const char* sample : docxtest::kSamples) {
    const auto text = tools::ReadDocument(tools::testing::Example(std::string(sample) + ".txt"));
    const auto formatted = docxtest::FormatSample(text);
    tools::SaveDocument(folder / (std::string(sample) + ".docx"), *formatted.wordProcessor, formatted.document, &text);
    const auto view = formatted.wordProcessor->View(formatted.document);
    docmodelPages[sample] = view.PageCount();
    pageSetups[sample] = view.PageSetup();
    for (const auto& page : view.Pages()) docmodelNumbers[sample].push_back(unicode::ToUtf8(page.footerText + page.headerText));
    for (int i = 1; i <= view.ParagraphCount(); ++i) paragraphs[sample].push_back(view.Paragraph(i).text);
    files += " '" + folder / (std::string(sample) + ".docx") + "'";
  }
  Output("timeout 240 soffice -env:UserInstallation=file://" + folder / "profile" + " --headless --convert-to pdf --outdir '" +
             folder / "pdf" + "'" + files,
         folder);
  for (const char* sample : docxtest::kSamples) {
    SCOPED_TRACE(sample);
    const std::string pdf = folder / ("pdf/" + std::string(sample) + ".pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const PdfInfo info = InfoOf(pdf, folder);
    const auto known = kKnownDifferences.find(sample);
    if (known == kKnownDifferences.end()) EXPECT_EQ(info.pages, docmodelPages[sample]);
    else EXPECT_EQ(info.pages, known->second.libreOfficePages) << known->second.reason << "; docmodel: " << docmodelPages[sample];
    EXPECT_NEAR(info.width, pageSetups[sample].pageWidth, 0.5);
    EXPECT_NEAR(info.height, pageSetups[sample].pageHeight, 0.5);
    const auto numbers = PageNumbersShown(pdf, folder);
    // Pages both lay out; a page count that differs is reported above.
    const std::size_t bothPages = std::min<std::size_t>(docmodelNumbers[sample].size(), std::max(info.pages, 0));
    for (std::size_t page = 0; page < bothPages && page < numbers.size(); ++page)
      EXPECT_EQ(numbers[page], docmodelNumbers[sample][page]) << "page " << page + 1;
    const std::u16string shown = PdfText(pdf, folder);
    std::size_t at = 0;
    for (const auto& paragraph : paragraphs[sample]) {
      const std::u16string wanted = WithoutBlanks(paragraph);
      const auto found = shown.find(wanted, at);
      ASSERT_NE(found, std::u16string::npos) << "not in the PDF after the paragraphs before it: " << unicode::ToUtf8(paragraph);
      at = found + wanted.size();
    }
  }
}

}  // namespace
