#include "tools/classifier/SegmentRules.h"

#include <algorithm>
#include <string>

#include "tools/classifier/PartyLine.h"
#include "tools/classifier/TextShape.h"

namespace tools {

const std::vector<LineRule>& SegmentRules() {
  static const std::vector<LineRule> rules = {
      {u"CountryName", Zone::Head, 0, Match::Whole, {u"中华人民共和国"}},
      {u"CourtName", Zone::Head, 1, Match::Suffix, {u"人民法院", u"法院", u"人民法庭", u"法庭", u"法院赔偿委员会"},
       Rest::Any, 30, false},
      {u"WritName", Zone::Head, 2, Match::Title,
       {u"判决书", u"裁定书", u"调解书", u"决定书", u"通知书", u"支付令", u"建议书", u"保护令", u"禁止令"}, Rest::Any,
       16, false},
      {u"CaseNum", Zone::Head, 3, Match::CaseNumber, {}},
      {u"ManInfo", Zone::Parties, 0, Match::PartyLine, {}},
      {u"Judge", Zone::Closing, 0, Match::Prefix,
       {u"审判长", u"审判员", u"代理审判员", u"助理审判员", u"人民陪审员", u"陪审员", u"执行员"}, Rest::PersonName},
      {u"Date", Zone::Closing, 0, Match::Date, {}},
      {u"Clerk", Zone::Closing, 0, Match::Prefix, {u"书记员", u"代理书记员", u"法官助理"}, Rest::PersonName},
      // The seal, the copy note and a court's signature inside the closing block.
      {u"Other", Zone::Closing, 0, Match::Whole,
       {u"本件与原本核对无异", u"本件与原本核对无误", u"院印", u"（院印）", u"(院印)", u"〔院印〕"}},
      {u"Other", Zone::Closing, 0, Match::Suffix, {u"人民法院", u"法院", u"赔偿委员会"}, Rest::Any, 30, false},
      {u"Attach", Zone::Attachment, 0, Match::Prefix,
       {u"附：", u"附:", u"附件", u"附录", u"附表", u"附相关法律条文", u"附本判决适用", u"附本裁定适用",
        u"附法律条文", u"附适用法律"}},
  };
  return rules;
}

namespace {

bool RestFits(Rest rest, std::u16string_view remainder) {
  return rest == Rest::Any || IsPersonName(remainder);
}

// The longest keyword the line opens with, or null.
const std::u16string_view* LongestPrefix(const LineRule& rule, std::u16string_view compact) {
  const std::u16string_view* longest = nullptr;
  for (const auto& keyword : rule.keywords)
    if (compact.starts_with(keyword) && (!longest || keyword.size() > longest->size())) longest = &keyword;
  return longest;
}

bool Matches(const LineRule& rule, std::u16string_view compact) {
  if (rule.match == Match::Title) compact = WithoutTrailingNote(compact);
  if (rule.maxLength != 0 && compact.size() > rule.maxLength) return false;
  if (!rule.punctuation && HasPunctuation(compact)) return false;
  switch (rule.match) {
    case Match::CaseNumber:
      return IsCaseNumber(compact);
    case Match::Date:
      return IsChineseDate(compact) || IsArabicDate(compact);
    case Match::PartyLine:
      return IsPartyLine(compact);
    case Match::Prefix: {
      const auto* keyword = LongestPrefix(rule, compact);
      return keyword && RestFits(rule.rest, compact.substr(keyword->size()));
    }
    default:
      break;
  }
  return std::any_of(rule.keywords.begin(), rule.keywords.end(), [&](std::u16string_view keyword) {
    return rule.match == Match::Whole ? compact == keyword : compact.ends_with(keyword);
  });
}

}  // namespace

const LineRule* MatchLine(std::u16string_view text, Zone zone) { return MatchCompactLine(Compact(text), zone); }

const LineRule* MatchCompactLine(std::u16string_view compact, Zone zone) {
  for (const auto& rule : SegmentRules())
    if (rule.zone == zone && Matches(rule, compact)) return &rule;
  return nullptr;
}

}  // namespace tools
