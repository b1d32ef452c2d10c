#pragma once
// How far a layout's page starts agree with Word's, counted as ../shared/word-pages/agreement.py
// counts them: the page count equal or not, and Word's page starts after the first matched by a
// page of the layout that begins with the same first ten visible characters (a page that begins
// on an empty paragraph is known by its paragraph index). That measure matches a start by its text
// wherever it stands, so a page of the layout that begins at another picture, or at another line
// of the same dots, matches too; a start matched at its own paragraph (the same key and paragraph
// index) is counted besides, the fair measure.

#include <string>
#include <vector>

namespace tools::testing {

// The tab-separated fields of `line`, an empty last one kept.
std::vector<std::string> TabFields(const std::string& line);

// The key agreement.py compares a page line by: its text field without white space (Python's
// \s), first ten characters; "#" and the paragraph field when that leaves nothing.
std::string StartKey(const std::string& pageLine);

struct FileAgreement {
  std::string name;
  bool read = false;
  int wordPages = 0, ourPages = 0;
  int matched = 0, starts = 0;  // Word's page starts after the first, and how many of them are ours
  int matchedAtParagraph = 0;    // of those matched, how many at the same paragraph
  std::string refusal;           // why the layout could not read the file
};

// `wordLines` and `ourLines`: one page line each (page, paragraph, offset, text, tab-separated).
FileAgreement Compare(std::string name, const std::vector<std::string>& wordLines, const std::vector<std::string>& ourLines);
// A file the layout cannot read: a miss for each of Word's page starts after the first.
FileAgreement Refused(std::string name, const std::vector<std::string>& wordLines, std::string why);

struct AgreementTotals {
  int files = 0, read = 0, equalCounts = 0, matched = 0, starts = 0, matchedAtParagraph = 0;
  void Add(const FileAgreement& file);
  double EqualCountShare() const { return files ? static_cast<double>(equalCounts) / files : 0; }
  double MatchedShare() const { return starts ? static_cast<double>(matched) / starts : 0; }
  double MatchedAtParagraphShare() const { return starts ? static_cast<double>(matchedAtParagraph) / starts : 0; }
};

// agreement.py's row of a file and its summary line, each with the starts matched at their
// paragraph after it.
std::string Row(const FileAgreement& file);
std::string Summary(const AgreementTotals& totals);

}  // namespace tools::testing
