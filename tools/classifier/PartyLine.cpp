#include "tools/classifier/PartyLine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/classifier/TextShape.h"
#include "tools/classifier/WordList.h"

namespace tools {
namespace {

using Words = WordList;

// The roles under which the published formats of court documents list parties, representatives
// and other participants, by kind of case. The longest word a line opens with is its role.
const Words& RoleWords() {
  static const Words words = {
      // civil: first and second instance, retrial, special procedures, payment orders
      u"原告", u"被告", u"第三人", u"有独立请求权的第三人", u"无独立请求权的第三人", u"上诉人", u"被上诉人",
      u"原审原告", u"原审被告", u"原审第三人", u"原审上诉人", u"原审被上诉人", u"原审申请人", u"原审被申请人",
      u"一审原告", u"一审被告", u"一审第三人", u"反诉原告", u"反诉被告", u"再审申请人", u"申请再审人",
      u"被申请再审人", u"申请人", u"被申请人", u"申诉人", u"被申诉人", u"起诉人", u"公益诉讼起诉人",
      u"支持起诉人", u"支持起诉机关", u"债权人", u"债务人", u"管理人", u"复议申请人", u"申请复议人",
      u"被复议人", u"异议人", u"案外人", u"利害关系人", u"有独立请求权第三人", u"无独立请求权第三人",
      u"二审上诉人", u"二审被上诉人", u"再审被申请人", u"复议被申请人", u"异议申请人", u"原审申请执行人",
      u"原审被执行人", u"下落不明人", u"被宣告失踪人", u"被宣告死亡人", u"财产代管人", u"担保人", u"保证人",
      u"破产管理人",
      // decisions on sanctions against obstructing proceedings
      u"被拘留人", u"被罚款人", u"被处罚人",
      // enforcement
      u"申请执行人", u"被执行人", u"协助执行人", u"申请执行人代表",
      // criminal, incidental civil actions, second instance and retrial
      u"公诉机关", u"原公诉机关", u"抗诉机关", u"自诉人", u"原审自诉人", u"被告人", u"原审被告人",
      u"被告单位", u"原审被告单位", u"辩护人", u"指定辩护人", u"被害人", u"被害单位", u"附带民事诉讼原告人",
      u"附带民事诉讼原告单位", u"附带民事诉讼被告人", u"附带民事诉讼被告单位", u"原审附带民事诉讼原告人",
      u"原审附带民事诉讼被告人", u"犯罪嫌疑人", u"诉讼代理人", u"申请机关", u"原审附带民事诉讼原告单位",
      u"原审附带民事诉讼被告单位", u"原审自诉人", u"原审被害人",
      // sentence reduction, parole, execution of sentences
      u"罪犯", u"执行机关", u"刑罚执行机关", u"提请机关", u"社区矫正机构",
      // administrative
      u"行政机关负责人", u"出庭负责人", u"出庭应诉负责人", u"出庭的行政机关负责人",
      u"出庭应诉的行政机关负责人", u"复议机关",
      // state compensation
      u"赔偿请求人", u"赔偿义务机关",
      // representatives and agents of every kind
      u"法定代表人", u"负责人", u"主要负责人", u"代表人", u"诉讼代表人", u"法定代理人", u"指定代理人",
      u"委托诉讼代理人", u"共同委托诉讼代理人", u"委托代理人", u"经营者", u"监护人", u"翻译人员",
      // a foreign company's or a partnership's representatives, an investor for a sole proprietorship
      u"授权代表", u"授权代表人", u"执行事务合伙人", u"合伙人", u"投资人",
  };
  return words;
}

// The roles that act for other parties: after them in a shared line ("二原告共同委托诉讼代理人：").
const Words& RepresentativeWords() {
  static const Words words = {
      u"委托诉讼代理人", u"诉讼代理人", u"委托代理人", u"代理人", u"法定代理人", u"指定代理人", u"辩护人",
      u"诉讼代表人", u"代表人", u"法定代表人", u"负责人", u"监护人", u"授权代表", u"授权代表人",
  };
  return words;
}

// Phrases that open or carry the body's sentences, never a party's name.
const Words& BodyCues() {
  static const Words cues = {
      u"一案", u"本院", u"辩称", u"诉称", u"述称", u"请求", u"不服", u"纠纷", u"认为", u"答辩", u"陈述",
      u"提出", u"指控", u"审理", u"因与", u"上诉称", u"申请再审", u"抗诉", u"起诉", u"判决", u"裁定",
      u"认定", u"查明", u"期间", u"表现", u"建议", u"报请", u"提请", u"为由", u"到庭", u"传唤",
      u"申请", u"履行", u"应当", u"之日起", u"日内", u"异议", u"对本",
  };
  return cues;
}

// Cues that no organisation's name holds either: they make a sentence even of a clause ending
// like a name ("…诉至本院").
const Words& SentenceCues() {
  static const Words cues = {u"本院", u"一案", u"因与"};
  return cues;
}

// Endings of the names of companies, authorities, courts, prisons and other organisations.
const Words& OrganisationEndings() {
  static const Words endings = {
      u"公司", u"集团", u"人民检察院", u"检察院", u"法院", u"监狱", u"看守所", u"拘役所", u"管教所",
      u"社区矫正机构", u"局", u"分局", u"派出所", u"委员会", u"管委会", u"政府", u"办事处", u"中心",
      u"事务所", u"合作社", u"联合社", u"银行", u"支行", u"分行", u"医院", u"学校", u"大学", u"学院",
      u"研究院", u"研究所", u"厂", u"商行", u"商店", u"超市", u"酒店", u"协会", u"基金会", u"工会",
      u"经营部", u"门市部", u"服务部", u"厅", u"工作室", u"站", u"队",
  };
  return endings;
}

bool HoldsAny(std::u16string_view text, const Words& words) { return words.FoundIn(text); }

bool EndsWithAny(std::u16string_view text, const Words& words) { return words.EndOf(text); }

// The length of the longest role word the line opens with; 0 for none.
std::size_t RoleLength(std::u16string_view line) { return RoleWords().LongestPrefix(line); }

// A second party joined to the first ("张某与被告李某…", "张某诉被告…"): a sentence naming both.
bool JoinsAnotherParty(std::u16string_view clause) {
  for (std::size_t i = 1; i + 1 < clause.size(); ++i)
    if ((clause[i] == u'与' || clause[i] == u'诉') && RoleLength(clause.substr(i + 1)) > 0) return true;
  return false;
}

constexpr std::u16string_view kClauseEnds = u"，。；：！？,.;:!?";

// The first clause after the role, its notes in brackets left out. Names listed with 、 stay in
// it, so that a sentence naming several parties ("张某、李某与被告…一案") is read whole.
std::u16string FirstClause(std::u16string_view rest) {
  const std::u16string plain = WithoutNotes(rest);
  return plain.substr(0, plain.find_first_of(kClauseEnds));
}

// One name: an organisation's (whose words are no cue) or one without the body's words.
bool IsName(std::u16string_view name) {
  return !name.empty() && (EndsWithAny(name, OrganisationEndings()) || !HoldsAny(name, BodyCues()));
}

// The clause names one party or several listed with 、.
bool NamesSomeone(std::u16string_view clause) {
  if (clause.empty() || JoinsAnotherParty(clause) || HoldsAny(clause, SentenceCues())) return false;
  for (std::size_t start = 0;;) {
    const std::size_t end = clause.find(u'、', start);
    if (!IsName(clause.substr(start, end == std::u16string_view::npos ? end : end - start))) return false;
    if (end == std::u16string_view::npos) return true;
    start = end + 1;
  }
}

// Openings of a sentence that goes on after the party's name ("被告李某，经本院合法传唤，…"): the
// line reports what the party did, not who the party is.
const Words& ConductOpenings() {
  static const Words openings = {
      u"经本院合法传唤", u"经本院传票传唤", u"经本院公告送达", u"经合法传唤", u"经传票传唤", u"经公告送达",
      u"辩称", u"诉称", u"述称", u"未到庭", u"未出庭", u"未答辩", u"未作答辩", u"未提交", u"无正当理由",
  };
  return openings;
}

// The clause after the first one, its notes in brackets left out.
std::u16string SecondClause(std::u16string_view rest) {
  const std::u16string plain = WithoutNotes(rest);
  const auto end = plain.find_first_of(kClauseEnds);
  return end == std::u16string::npos ? std::u16string() : plain.substr(end + 1);
}

bool OpensWithAny(std::u16string_view text, const Words& words) { return words.LongestPrefix(text) > 0; }

// Skips the role's origin: one or more bracketed notes directly after it.
std::u16string_view AfterOrigin(std::u16string_view rest) {
  while (!rest.empty() && std::u16string_view(u"（(").find(rest.front()) != std::u16string_view::npos) {
    const auto close = rest.find_first_of(u"）)");
    if (close == std::u16string_view::npos) break;
    rest.remove_prefix(close + 1);
  }
  return rest;
}

bool OpensWithColon(std::u16string_view rest) { return !rest.empty() && (rest.front() == u'：' || rest.front() == u':'); }

// Skips a list word and a count before the parties' role ("上列二", "两", "3名").
std::u16string_view AfterCount(std::u16string_view line) {
  for (std::u16string_view word : {u"上列", u"上述", u"以上", u"前列", u"前述"})
    if (line.starts_with(word)) {
      line.remove_prefix(word.size());
      break;
    }
  const std::size_t count = line.find_first_not_of(u"二两三四五六七八九十0123456789０１２３４５６７８９");
  if (count != 0 && count != std::u16string_view::npos) {
    line.remove_prefix(count);
    if (!line.empty() && (line.front() == u'名' || line.front() == u'位')) line.remove_prefix(1);
  }
  return line;
}

// Where the representative's word ends in a label that holds the parties' names (maybe 的 or 共同)
// and then that word, or npos. When `atEnd` the label must end with the word; else the earliest
// (and there the longest) occurrence counts, and the representative's name follows it.
std::size_t RepresentativeEnd(std::u16string_view label, bool atEnd) {
  if (atEnd) return EndsWithAny(label, RepresentativeWords()) ? label.size() : std::u16string_view::npos;
  std::size_t at = std::u16string_view::npos, length = 0;
  for (auto word : RepresentativeWords().Words()) {
    const std::size_t found = label.find(word);
    if (found == std::u16string_view::npos) continue;
    if (found < at || (found == at && word.size() > length)) {
      at = found;
      length = word.size();
    }
  }
  return at == std::u16string_view::npos ? at : at + length;
}

}  // namespace

bool OpensWithRole(std::u16string_view compact) { return RoleLength(compact) > 0; }

bool IsSharedRepresentativeLine(std::u16string_view compact) {
  std::u16string_view line = AfterCount(compact);
  const std::size_t role = RoleLength(line);
  if (role == 0) return false;
  const std::u16string rest = WithoutNotes(line.substr(role));
  const std::size_t colon = rest.find_first_of(u"：:");
  const std::size_t clauseEnd = rest.find_first_of(kClauseEnds);
  const bool labelled = colon != std::u16string::npos && colon == clauseEnd;
  const std::u16string_view label = std::u16string_view(rest).substr(0, labelled ? colon : clauseEnd);
  const std::size_t end = RepresentativeEnd(label, labelled);
  if (end == std::u16string_view::npos) return false;
  // Between the parties' role and the representative's: their names, 的, 共同, nothing of the body.
  const std::u16string_view owners = label.substr(0, end);
  if (HoldsAny(owners, BodyCues()) || HoldsAny(owners, SentenceCues())) return false;
  if (labelled) return rest.size() > colon + 1;
  return NamesSomeone(label.substr(end)) && !OpensWithAny(SecondClause(rest), ConductOpenings());
}

bool IsPartyLine(std::u16string_view compact) {
  const std::size_t role = RoleLength(compact);
  if (role == 0) return false;
  std::u16string_view rest = AfterOrigin(compact.substr(role));
  if (OpensWithColon(rest)) return rest.size() > 1;
  return NamesSomeone(FirstClause(rest)) && !OpensWithAny(SecondClause(rest), ConductOpenings());
}

}  // namespace tools
