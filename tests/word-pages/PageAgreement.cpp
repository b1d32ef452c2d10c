#include "PageAgreement.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "unicode/Utf.h"

namespace tools::testing {
namespace {

constexpr std::size_t kKeyCharacters = 10;

// Python's str.isspace, which its regular expressions' \s follows.
bool IsSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The first ten characters (code points) of `text` that are no white space.
std::u16string VisibleStart(const std::u16string& text) {
  std::u16string visible;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size() && characters < kKeyCharacters; ++i) {
    const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size();
    const char32_t c = pair ? 0x10000 + ((text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00) : text[i];
    if (IsSpace(c)) continue;
    visible += text.substr(i, pair ? 2 : 1);
    i += pair ? 1 : 0;
    ++characters;
  }
  return visible;
}

std::string Percent(int part, int whole) {
  if (!whole) return "n/a";
  char text[16];
  std::snprintf(text, sizeof text, "%.0f %%", 100.0 * part / whole);
  return text;
}

std::string ParagraphField(const std::string& pageLine) {
  const std::vector<std::string> fields = TabFields(pageLine);
  return fields.size() > 1 ? fields[1] : "";
}

}  // namespace

std::vector<std::string> TabFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) fields.push_back(line.substr(from, tab - from));
  fields.push_back(line.substr(from));
  return fields;
}

std::string StartKey(const std::string& pageLine) {
  const std::vector<std::string> fields = TabFields(pageLine);
  const std::string key = fields.size() > 3 ? unicode::ToUtf8(VisibleStart(unicode::FromUtf8(fields[3]))) : "";
  if (!key.empty()) return key;
  return fields.size() > 1 ? "#" + fields[1] : "";
}

FileAgreement Compare(std::string name, const std::vector<std::string>& wordLines, const std::vector<std::string>& ourLines) {
  FileAgreement file;
  file.name = std::move(name);
  file.read = true;
  file.wordPages = static_cast<int>(wordLines.size());
  file.ourPages = static_cast<int>(ourLines.size());
  std::set<std::string> ours;
  std::set<std::pair<std::string, std::string>> oursAtParagraph;
  for (std::size_t i = 1; i < ourLines.size(); ++i) {
    ours.insert(StartKey(ourLines[i]));
    oursAtParagraph.insert({ParagraphField(ourLines[i]), StartKey(ourLines[i])});
  }
  for (std::size_t i = 1; i < wordLines.size(); ++i) {
    file.matched += ours.contains(StartKey(wordLines[i]));
    file.matchedAtParagraph += oursAtParagraph.contains({ParagraphField(wordLines[i]), StartKey(wordLines[i])});
  }
  file.starts = std::max(file.wordPages - 1, 0);
  return file;
}

FileAgreement Refused(std::string name, const std::vector<std::string>& wordLines, std::string why) {
  const int wordPages = static_cast<int>(wordLines.size());
  return {.name = std::move(name), .wordPages = wordPages, .starts = std::max(wordPages - 1, 0), .refusal = std::move(why)};
}

void AgreementTotals::Add(const FileAgreement& file) {
  ++files;
  read += file.read;
  equalCounts += file.read && file.wordPages == file.ourPages;
  matched += file.matched;
  starts += file.starts;
  matchedAtParagraph += file.matchedAtParagraph;
}

std::string Row(const FileAgreement& file) {
  if (!file.read) return file.name + "\tnot read: " + file.refusal;
  return file.name + "\tWord " + std::to_string(file.wordPages) + " pages, ours " + std::to_string(file.ourPages) +
         "; starts matched " + std::to_string(file.matched) + "/" + std::to_string(file.starts) + ", at their paragraph " +
         std::to_string(file.matchedAtParagraph);
}

std::string Summary(const AgreementTotals& totals) {
  return "Word files " + std::to_string(totals.files) + ", read " + std::to_string(totals.read) + ", page count equal " +
         std::to_string(totals.equalCounts) + " (" + Percent(totals.equalCounts, totals.files) + "), page starts matched " +
         std::to_string(totals.matched) + "/" + std::to_string(totals.starts) + " (" + Percent(totals.matched, totals.starts) +
         "), at their paragraph " + std::to_string(totals.matchedAtParagraph) + " (" + Percent(totals.matchedAtParagraph, totals.starts) + ")";
}

}  // namespace tools::testing
