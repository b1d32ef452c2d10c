// docmodel's pages of documents Word saved, as read and not formatted, against the page starts Word
// wrote into them (../shared/word-pages: word_pages.py reads Word's, agreement.py defines the
// measure). Prints agreement.py's table, the totals and both halves of the files in MANIFEST.tsv
// order (so that a constant fitted on one half shows on the other), and fails when the totals
// fall below the floors.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "PageAgreement.h"
#include "tools/quorin-format/DocumentPages.h"
#include "tools/quorin-format/ToolError.h"

namespace tools::testing {
namespace {

// What the layout reaches today, rounded down a little. Raise them as the layout comes closer to
// Word's; never lower them to let a change through.
constexpr double kFloorEqualPageCounts = 0.85;         // of the Word files
constexpr double kFloorMatchedStarts = 0.83;           // of Word's page starts after the first
constexpr double kFloorStartsAtTheirParagraph = 0.80;  // the same, matched at their own paragraph

const std::filesystem::path kFolder = QUORIN_WORD_PAGES_DIR;

// The files Word saved with markers that add up to its page count (MANIFEST.tsv's columns 4 and
// 8), in the manifest's order.
std::vector<std::string> ConsistentWordFiles() {
  std::ifstream manifest(kFolder / "MANIFEST.tsv");
  std::vector<std::string> names;
  std::string line;
  std::getline(manifest, line);  // the column names
  while (std::getline(manifest, line)) {
    const std::vector<std::string> fields = TabFields(line);
    if (fields.size() > 7 && fields[3].starts_with("Microsoft") && fields[7] == "yes") names.push_back(fields[0]);
  }
  return names;
}

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Word's page lines of `file`, as word_pages.py prints them (its header line left out).
std::vector<std::string> WordPageLines(const std::filesystem::path& file) {
  const std::string command = "python3 " + Quoted((kFolder / "word_pages.py").string()) + " " + Quoted(file.string());
  FILE* output = ::popen(command.c_str(), "r");
  if (!output) throw std::runtime_error("cannot run " + command);
  std::string text;
  for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
  if (::pclose(output) != 0) throw std::runtime_error("word_pages.py failed on " + file.string());
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    if (!line.empty() && !line.starts_with("#")) lines.push_back(line);
  return lines;
}

FileAgreement Measure(const std::string& name) {
  const std::filesystem::path file = kFolder / "files" / name;
  const std::vector<std::string> word = WordPageLines(file);
  try {
    std::vector<std::string> ours;
    for (const PageStart& start : ReadDocumentPages(file.string())) ours.push_back(PageLine(start));
    return Compare(name, word, ours);
  } catch (const BadInput& refusal) {
    return Refused(name, word, refusal.what());
  }
}

TEST(WordPagesAgreement, DocmodelsPagesStayAsCloseToWordsAsReached) {
  if (!std::filesystem::exists(kFolder / "MANIFEST.tsv"))
    GTEST_SKIP() << kFolder.string() << " is absent: no Word documents to compare docmodel's pages with";
  if (std::system("python3 -c '' 2>/dev/null") != 0) GTEST_SKIP() << "python3 is missing: word_pages.py reads Word's page starts";
  const std::vector<std::string> names = ConsistentWordFiles();
  ASSERT_FALSE(names.empty()) << "MANIFEST.tsv names no consistent Word file";
  const std::size_t firstHalf = (names.size() + 1) / 2;
  AgreementTotals all, halves[2];
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FileAgreement file = Measure(names[i]);
    std::cout << Row(file) << '\n';
    all.Add(file);
    halves[i < firstHalf ? 0 : 1].Add(file);
  }
  std::cout << Summary(all) << '\n'
            << "first half:  " << Summary(halves[0]) << '\n'
            << "second half: " << Summary(halves[1]) << '\n';
  EXPECT_GE(all.EqualCountShare(), kFloorEqualPageCounts) << Summary(all);
  EXPECT_GE(all.MatchedShare(), kFloorMatchedStarts) << Summary(all);
  EXPECT_GE(all.MatchedAtParagraphShare(), kFloorStartsAtTheirParagraph) << Summary(all);
}

}  // namespace
}  // namespace tools::testing
