#include "tools/classifier/SegmentRules.h"

#include <algorithm>
#include <string>

#include "tools/classifier/TextShape.h"

namespace tools {

const std::vector<LineRule>& SegmentRules() {
  static const std::vector<LineRule> rules = {
      {u"CountryName", Zone::Head, 0, Match::Whole, {u"中华人民共和国"}},
      {u"CourtName", Zone::Head, 1, Match::Suffix, {u"人民法院", u"法院", u"人民法庭", u"法庭"}, Rest::Any, 30, false},
      {u"WritName", Zone::Head, 2, Match::Suffix,
       {u"判决书", u"裁定书", u"调解书", u"决定书", u"通知书", u"支付令", u"建议书"}, Rest::Any, 16, false},
      {u"CaseNum", Zone::Head, 3, Match::CaseNumber, {}},
      {u"ManInfo", Zone::Parties, 0, Match::Prefix,
       {u"原告", u"被告", u"上诉人", u"被上诉人", u"原审", u"第三人", u"申请人", u"被申请人", u"再审申请人",
        u"申请执行人", u"被执行人", u"申诉人", u"被申诉人", u"复议申请人", u"异议人", u"案外人", u"利害关系人",
        u"起诉人", u"自诉人", u"公诉机关", u"原公诉机关", u"辩护人", u"附带民事诉讼原告人", u"法定代表人",
        u"法定代理人", u"负责人", u"主要负责人", u"委托诉讼代理人", u"共同委托诉讼代理人", u"委托代理人",
        u"指定代理人", u"诉讼代表人", u"经营者", u"监护人", u"赔偿请求人", u"赔偿义务机关"},
       Rest::PartyDetails},
      {u"Judge", Zone::Closing, 0, Match::Prefix,
       {u"审判长", u"审判员", u"代理审判员", u"助理审判员", u"人民陪审员", u"陪审员"}, Rest::PersonName},
      {u"Date", Zone::Closing, 0, Match::ChineseDate, {}},
      {u"Clerk", Zone::Closing, 0, Match::Prefix, {u"书记员", u"代理书记员", u"法官助理"}, Rest::PersonName},
      // The seal note and a court's signature inside the closing block.
      {u"Other", Zone::Closing, 0, Match::Whole, {u"本件与原本核对无异", u"本件与原本核对无误"}},
      {u"Other", Zone::Closing, 0, Match::Suffix, {u"人民法院", u"法院"}, Rest::Any, 30, false},
      {u"Attach", Zone::Attachment, 0, Match::Prefix,
       {u"附：", u"附:", u"附件", u"附录", u"附表", u"附相关法律条文", u"附本判决适用", u"附本裁定适用",
        u"附法律条文", u"附适用法律"}},
  };
  return rules;
}

const std::vector<std::u16string_view>& BodyCues() {
  static const std::vector<std::u16string_view> cues = {
      u"一案", u"本院", u"辩称", u"诉称", u"述称", u"请求", u"不服", u"纠纷", u"认为", u"答辩", u"陈述",
      u"提出", u"指控", u"审理"};
  return cues;
}

namespace {

bool RestFits(Rest rest, std::u16string_view remainder) {
  switch (rest) {
    case Rest::Any:
      return true;
    case Rest::PersonName:
      return IsPersonName(remainder);
    case Rest::PartyDetails:
      return !remainder.empty() && std::none_of(BodyCues().begin(), BodyCues().end(), [&](auto cue) {
        return remainder.find(cue) != std::u16string_view::npos;
      });
  }
  return false;
}

bool Matches(const LineRule& rule, std::u16string_view compact) {
  if (rule.maxLength != 0 && compact.size() > rule.maxLength) return false;
  if (!rule.punctuation && HasPunctuation(compact)) return false;
  switch (rule.match) {
    case Match::CaseNumber:
      return IsCaseNumber(compact);
    case Match::ChineseDate:
      return IsChineseDate(compact);
    default:
      break;
  }
  return std::any_of(rule.keywords.begin(), rule.keywords.end(), [&](std::u16string_view keyword) {
    switch (rule.match) {
      case Match::Whole:
        return compact == keyword;
      case Match::Suffix:
        return compact.ends_with(keyword);
      default:
        return compact.starts_with(keyword) && RestFits(rule.rest, compact.substr(keyword.size()));
    }
  });
}

}  // namespace

const LineRule* MatchLine(std::u16string_view text, Zone zone) {
  const std::u16string compact = Compact(text);
  for (const auto& rule : SegmentRules())
    if (rule.zone == zone && Matches(rule, compact)) return &rule;
  return nullptr;
}

}  // namespace tools
