#pragma once
// The rules that recognise one paragraph of a court document, as data: which kind a line is, by
// what keywords or shape, and in which zone of the document the kind may stand. The classifier
// (ClassifySegments) walks the zones in order and asks these rules about each line.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tools {

// The zones of a court document (judgment, ruling, mediation document, decision, notice, payment
// order), in the order they follow each other.
enum class Zone {
  Head,        // country, court, title, case number
  Parties,     // one paragraph per party, representative or agent
  Body,        // the text of the document: whatever no rule of the other zones claims
  Closing,     // judges, date, seal note, clerk: the block after the body
  Attachment,  // from the first attachment line to the end
};

// How a rule compares its keywords with the line.
enum class Match {
  Whole,        // the line without blanks equals a keyword
  Suffix,       // the line without blanks ends with a keyword
  Title,        // the line without blanks and without a bracketed note at its end (（简易程序）)
                // ends with a keyword
  Prefix,       // the line without blanks begins with a keyword (the longest that fits)
  CaseNumber,   // the line without blanks is a case number (no keywords)
  Date,         // the line without blanks is a date in Chinese or Arabic numerals (no keywords)
  PartyLine,    // the line introduces a party or participant (IsPartyLine; no keywords)
};

// What must follow a Prefix keyword.
enum class Rest {
  Any,
  PersonName,  // a name and nothing else: a signature line
};

struct LineRule {
  std::u16string_view kind;                    // SegmentKind keyword
  Zone zone;
  int headOrder = 0;                           // Head zone: kinds appear in rising order
  Match match = Match::Whole;
  std::vector<std::u16string_view> keywords;
  Rest rest = Rest::Any;
  std::size_t maxLength = 0;                   // of the line without blanks; 0 no limit
  bool punctuation = true;                     // false: the line may hold no sentence punctuation
};

// Every rule, in the order they are tried within a zone.
const std::vector<LineRule>& SegmentRules();

// The first rule of `zone` that the line matches, or null.
const LineRule* MatchLine(std::u16string_view text, Zone zone);
// The same for a line already without blanks (Compact).
const LineRule* MatchCompactLine(std::u16string_view compact, Zone zone);

}  // namespace tools
