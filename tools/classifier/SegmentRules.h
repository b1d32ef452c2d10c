#pragma once
// The features of one paragraph of a court document, and the rules that find them, as data: by
// what keywords or shape a line looks like a court's name, a party's line, a judge's signature and
// so on. A feature is evidence, not a verdict: KindScores weighs the features for each kind, and
// the classifier (ClassifySegments) chooses the kinds of the whole document at once.

#include <bitset>
#include <cstddef>
#include <string_view>
#include <vector>

namespace tools {

enum class Feature {
  Country,               // 中华人民共和国
  CourtName,             // a court's name: the head's second line
  Title,                 // the document's title: 民事判决书, 裁定书 (maybe with a procedure note)
  CaseNumber,            // （2024）京0105民初12345号
  PartyRole,             // a listed role, then a colon or a name: a party or participant
  SharedRepresentative,  // a representative several parties share: 二原告共同委托诉讼代理人：
  LabelledParticulars,   // a short label, a name and a party's particulars: a role the list lacks
  ParticularsContinued,  // opens with a particular or a house number: a wrapped party paragraph
  RoleOpensSentence,     // a role word opening a sentence of the body: 原告张某与被告…一案
  BodyWords,             // words only the body's sentences hold: 本院, 一案, 认为 …
  Judge,                 // 审判长 and a name
  Date,                  // a date in any of its written forms, nothing else
  Clerk,                 // 书记员 and a name
  SealOrCopyNote,        // （院印）, 本件与原本核对无异
  CourtSignature,        // a court's name standing alone: the signature above the date
  AttachmentCue,         // 附：, 附件, 附本判决适用的法律条文
  Clauses,               // punctuation inside the line: a sentence, never a signature line
  LongLine,              // more than 30 characters: no signature line is that long
  FullStop,              // ends with a full stop and nothing else marks it as a sentence
  Count
};

using FeatureSet = std::bitset<static_cast<std::size_t>(Feature::Count)>;

// How a rule compares its keywords with the line (the line read without blanks and objects).
enum class Match {
  Whole,   // the line equals a keyword
  Suffix,  // the line ends with a keyword
  Title,   // the line without a bracketed note at its end (（简易程序）) ends with a keyword
  Prefix,  // the line begins with a keyword (the longest that fits)
  Shape,   // the rule's shape test says so (no keywords)
};

// What must follow a Prefix keyword.
enum class Rest {
  Any,
  PersonName,  // a name and nothing else, or nothing (the name a picture): a signature line
};

struct LineRule {
  Feature feature;
  Match match = Match::Whole;
  std::vector<std::u16string_view> keywords{};
  bool (*shape)(std::u16string_view) = nullptr;  // Match::Shape
  Rest rest = Rest::Any;
  std::size_t maxLength = 0;  // of the line; 0 no limit
  bool punctuation = true;    // false: the line may hold no sentence punctuation
};

// Every rule; several may find the same feature.
const std::vector<LineRule>& SegmentRules();

// The features of a line read without blanks and objects (ReadableText); none for an empty one.
FeatureSet LineFeatures(std::u16string_view readable);

}  // namespace tools
