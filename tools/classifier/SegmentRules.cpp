#include "tools/classifier/SegmentRules.h"

#include <algorithm>
#include <string>

#include "tools/classifier/PartyLine.h"
#include "tools/classifier/PartyParticulars.h"
#include "tools/classifier/TextShape.h"

namespace tools {
namespace {

// Shapes of the party block: a listed role decides alone; other lines are read for particulars.
bool OpensSentence(std::u16string_view line) {
  return OpensWithRole(line) && !IsPartyLine(line) && !IsSharedRepresentativeLine(line);
}
bool UnlistedParticulars(std::u16string_view line) { return !OpensWithRole(line) && IsLabelledParticulars(line); }
bool ContinuedParticulars(std::u16string_view line) { return !OpensWithRole(line) && IsParticularsContinued(line); }
// A party's wrapped particulars may go on into the body's words ("…，经本院决定逮捕。").
bool BodyWordsOutsideRoles(std::u16string_view line) {
  return !OpensWithRole(line) && HoldsBodyWords(line) && !IsParticularsContinued(line);
}

// A date with the seal's place written before or after it: "二〇二五年一月八日（院印）".
bool IsSealedDate(std::u16string_view line) {
  for (std::size_t split = 1; split + 1 < line.size(); ++split)
    if ((IsSealNote(line.substr(0, split)) && IsDate(line.substr(split))) ||
        (IsDate(line.substr(0, split)) && IsSealNote(line.substr(split))))
      return true;
  return false;
}

bool IsSentenceEnd(char16_t c) { return std::u16string_view(u"。！？.!?").find(c) != std::u16string_view::npos; }
bool HoldsClauses(std::u16string_view line) {
  return !line.empty() && HasPunctuation(IsSentenceEnd(line.back()) ? line.substr(0, line.size() - 1) : line);
}
bool IsLong(std::u16string_view line) { return line.size() > 30; }
bool EndsAsSentence(std::u16string_view line) { return !line.empty() && IsSentenceEnd(line.back()) && !HoldsClauses(line); }

}  // namespace

const std::vector<LineRule>& SegmentRules() {
  static const std::vector<LineRule> rules = {
      {Feature::Country, Match::Whole, {u"中华人民共和国"}},
      {Feature::CourtName, Match::Suffix, {u"人民法院", u"法院", u"人民法庭", u"法庭", u"法院赔偿委员会"}, nullptr,
       Rest::Any, 30, false},
      {Feature::Title, Match::Title,
       {u"判决书", u"裁定书", u"调解书", u"决定书", u"通知书", u"支付令", u"建议书", u"保护令", u"禁止令"}, nullptr,
       Rest::Any, 16, false},
      {Feature::CaseNumber, Match::Shape, {}, IsCaseNumber},
      {Feature::PartyRole, Match::Shape, {}, IsPartyLine},
      {Feature::SharedRepresentative, Match::Shape, {}, IsSharedRepresentativeLine},
      {Feature::LabelledParticulars, Match::Shape, {}, UnlistedParticulars},
      {Feature::ParticularsContinued, Match::Shape, {}, ContinuedParticulars},
      {Feature::RoleOpensSentence, Match::Shape, {}, OpensSentence},
      {Feature::BodyWords, Match::Shape, {}, BodyWordsOutsideRoles},
      {Feature::Judge, Match::Prefix,
       {u"审判长", u"审判员", u"代理审判员", u"助理审判员", u"人民陪审员", u"陪审员", u"执行员", u"院长", u"副院长",
        u"庭长", u"副庭长"},
       nullptr,
       Rest::PersonName},
      {Feature::Date, Match::Shape, {}, IsDate},
      {Feature::Date, Match::Shape, {}, IsSealedDate, Rest::Any, 30},
      {Feature::Clerk, Match::Prefix, {u"书记员", u"代理书记员", u"法官助理"}, nullptr, Rest::PersonName},
      {Feature::SealOrCopyNote, Match::Shape, {}, IsSealNote},
      {Feature::SealOrCopyNote, Match::Shape, {}, IsCopyNote},
      {Feature::CourtSignature, Match::Suffix, {u"人民法院", u"法院", u"赔偿委员会"}, nullptr, Rest::Any, 30, false},
      {Feature::AttachmentCue, Match::Prefix,
       {u"附：", u"附:", u"附件", u"附录", u"附表", u"附相关法律条文", u"附本判决适用", u"附本裁定适用",
        u"附法律条文", u"附适用法律"}},
      {Feature::Clauses, Match::Shape, {}, HoldsClauses},
      {Feature::LongLine, Match::Shape, {}, IsLong},
      {Feature::FullStop, Match::Shape, {}, EndsAsSentence},
  };
  return rules;
}

namespace {

// A signature's name may be a picture (a signature image), which the line is read without: the
// role alone, maybe with its colon, is a signature line too.
bool RestFits(Rest rest, std::u16string_view remainder) {
  return rest == Rest::Any || remainder.empty() || remainder == u"：" || remainder == u":" || IsPersonName(remainder);
}

// The longest keyword the line opens with, or null.
const std::u16string_view* LongestPrefix(const LineRule& rule, std::u16string_view line) {
  const std::u16string_view* longest = nullptr;
  for (const auto& keyword : rule.keywords)
    if (line.starts_with(keyword) && (!longest || keyword.size() > longest->size())) longest = &keyword;
  return longest;
}

bool Matches(const LineRule& rule, std::u16string_view line) {
  if (rule.match == Match::Title) line = WithoutTrailingNote(line);
  if (rule.maxLength != 0 && line.size() > rule.maxLength) return false;
  if (!rule.punctuation && HasPunctuation(line)) return false;
  switch (rule.match) {
    case Match::Shape:
      return rule.shape(line);
    case Match::Prefix: {
      const auto* keyword = LongestPrefix(rule, line);
      return keyword && RestFits(rule.rest, line.substr(keyword->size()));
    }
    default:
      break;
  }
  return std::any_of(rule.keywords.begin(), rule.keywords.end(), [&](std::u16string_view keyword) {
    return rule.match == Match::Whole ? line == keyword : line.ends_with(keyword);
  });
}

}  // namespace

FeatureSet LineFeatures(std::u16string_view readable) {
  FeatureSet features;
  if (readable.empty()) return features;
  for (const auto& rule : SegmentRules()) {
    const auto bit = static_cast<std::size_t>(rule.feature);
    if (!features[bit] && Matches(rule, readable)) features.set(bit);
  }
  return features;
}

}  // namespace tools
