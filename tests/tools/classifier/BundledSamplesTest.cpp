// The classifier on the bundled sample documents: the kinds of the non-blank paragraphs in
// order, runs written as kind*count.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tools/classifier/ClassifySegments.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

std::vector<std::u16string> Paragraphs(const std::string& file) {
  std::ifstream in(std::string(QUORIN_EXAMPLES_DIR) + "/" + file, std::ios::binary);
  std::vector<std::u16string> paragraphs;
  for (std::string line; std::getline(in, line);) paragraphs.push_back(unicode::FromUtf8(line));
  return paragraphs;
}

std::string Outline(const std::string& file) {
  const auto paragraphs = Paragraphs(file);
  const auto segments = ClassifySegments(paragraphs);
  std::string outline;
  std::u16string kind;
  int count = 0;
  auto flush = [&] {
    if (count == 0) return;
    outline += (outline.empty() ? "" : " ") + unicode::ToUtf8(kind) + (count > 1 ? "*" + std::to_string(count) : "");
  };
  for (const auto& s : segments) {
    if (s.targetText.empty()) continue;
    if (s.kind != kind) {
      flush();
      kind = s.kind;
      count = 0;
    }
    ++count;
  }
  flush();
  return outline;
}

TEST(BundledSamples, EachDocumentFallsIntoItsParts) {
  const struct {
    const char* file;
    const char* outline;
  } cases[] = {
      {"civil-judgment.txt",
       "CourtName WritName CaseNum ManInfo*7 WritContent*25 Judge*3 Date Other Clerk*2 Attach*7"},
      {"appellate-judgment.txt", "CourtName WritName CaseNum ManInfo*7 WritContent*14 Judge*3 Date Other Clerk*2"},
      {"ruling.txt", "CourtName WritName CaseNum ManInfo*3 WritContent*5 Judge Date Other Clerk"},
      {"mediation.txt", "CourtName WritName CaseNum ManInfo*3 WritContent*10 Judge Date Other Clerk"},
      {"criminal-incidental-civil-judgment.txt",
       "CourtName WritName CaseNum ManInfo*5 WritContent*10 Judge*3 Date Other Clerk"},
      {"criminal-appeal-ruling.txt", "CourtName WritName CaseNum ManInfo*5 WritContent*8 Judge*3 Date Other Clerk*2"},
      {"administrative-judgment.txt", "CourtName WritName CaseNum ManInfo*8 WritContent*10 Judge*3 Date Other Clerk"},
      {"enforcement-ruling.txt", "CourtName WritName CaseNum ManInfo*5 WritContent*7 Judge*3 Date Other Clerk"},
      {"state-compensation-decision.txt", "CourtName WritName CaseNum ManInfo*4 WritContent*8 Judge*3 Date Clerk"},
      {"sentence-reduction-ruling.txt", "CourtName WritName CaseNum ManInfo*2 WritContent*8 Judge*3 Date Other Clerk"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outline(c.file), c.outline) << c.file;
}

}  // namespace
}  // namespace tools
