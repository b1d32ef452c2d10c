#include "tools/classifier/PartyParticulars.h"

#include <algorithm>
#include <iterator>

#include "tools/classifier/TextShape.h"
#include "tools/classifier/WordList.h"

namespace tools {
namespace {

// (Names distinct from PartyLine's: the two files may share a unity batch.)
template <typename Words>
bool OpensWithWordOf(std::u16string_view text, const Words& words) {
  return std::any_of(std::begin(words), std::end(words), [&](auto word) { return text.starts_with(word); });
}
template <typename Words>
bool EndsWithWordOf(std::u16string_view text, const Words& words) {
  return std::any_of(std::begin(words), std::end(words), [&](auto word) { return text.ends_with(word); });
}
template <typename Words>
bool HoldsWordOf(std::u16string_view text, const Words& words) {
  return std::any_of(std::begin(words), std::end(words), [&](auto word) { return text.find(word) != std::u16string_view::npos; });
}

constexpr std::u16string_view kParticularSeparators = u"，。；,;";

// Openings of an address, a seat, a number or a personal fact.
constexpr std::u16string_view kParticularOpenings[] = {
    u"住", u"现住", u"户籍", u"户口", u"住所", u"住址", u"经常居住地", u"现居", u"居住", u"身份证", u"公民身份号码",
    u"统一社会信用代码", u"组织机构代码", u"注册号", u"注册地", u"联系电话", u"电话", u"国籍", u"护照", u"文化程度",
    u"职业", u"捕前", u"原系", u"现任", u"该公司", u"该局", u"该院", u"该单位", u"该中心", u"该所", u"该行", u"该分行",
    u"该厂", u"该校", u"该会", u"该委", u"该区", u"该县", u"该市", u"该镇", u"该村", u"该处", u"该部", u"该店",
};

// Endings of an occupation, a post, a schooling or an employer's description.
constexpr std::u16string_view kParticularEndings[] = {
    u"出生", u"律师", u"实习律师", u"法律工作者", u"基层法律服务工作者", u"工作人员", u"职工", u"员工", u"职员",
    u"农民", u"无业", u"退休", u"个体工商户", u"经理", u"董事长", u"董事", u"监事", u"局长", u"主任", u"院长",
    u"校长", u"厂长", u"村长", u"社长", u"区长", u"市长", u"县长", u"镇长", u"乡长", u"首席执行官", u"总裁",
    u"会长", u"理事长", u"所长", u"站长", u"股东", u"文化", u"学历", u"国籍", u"公民", u"居民",
};

// Words a particular holds anywhere: a lawyer's firm, a seat, a number, and a defendant's record
// and custody.
constexpr std::u16string_view kParticularWords[] = {
    u"律师事务所", u"法律服务所", u"住所地", u"身份号码", u"身份证号", u"因涉嫌", u"因犯", u"被判处", u"刑满释放",
    u"被刑事拘留", u"被逮捕", u"取保候审", u"监视居住", u"羁押", u"被行政拘留", u"被拘留",
};

// An address's last word, and a word that makes the clause a place.
constexpr std::u16string_view kAddressEndings[] = {u"号", u"室", u"单元", u"栋", u"幢", u"村", u"组", u"社区", u"小区"};
constexpr std::u16string_view kPlaceWords[] = {u"省", u"市", u"区", u"县", u"镇", u"乡", u"村", u"路", u"街", u"巷",
                                               u"弄", u"花园", u"小区", u"大厦", u"大道", u"栋", u"单元"};

// The rest of an address wrapped onto its own line ("滨江区幸福路22号", "江滨花园3栋2单元"); a case
// number ends in 号 too, but names no place.
bool IsAddress(std::u16string_view clause) {
  return EndsWithWordOf(clause, kAddressEndings) && HoldsWordOf(clause, kPlaceWords) &&
         clause.find(u"字第") == std::u16string_view::npos && clause.find(u'）') == std::u16string_view::npos &&
         clause.find(u')') == std::u16string_view::npos;
}

// Words of the body's sentences that no party's particulars hold.
const WordList& BodyWords() {
  static const WordList words = {
      u"本院", u"一案", u"纠纷", u"认为", u"诉称", u"辩称", u"述称", u"判决如下", u"裁定如下", u"决定如下", u"查明",
      u"审理", u"指控", u"不服", u"综上", u"依照", u"提起", u"立案", u"诉讼请求", u"上诉请求", u"事实和理由",
      u"本判决", u"本裁定", u"本调解书", u"如下",
  };
  return words;
}

bool IsHouseNumber(std::u16string_view text) {
  const std::size_t digits = text.find_first_not_of(u"0123456789０１２３４５６７８９");
  return digits != 0 && digits != std::u16string_view::npos &&
         std::u16string_view(u"号室单元楼栋幢弄巷组层").find(text[digits]) != std::u16string_view::npos;
}

std::u16string_view FirstParticularClause(std::u16string_view text) { return text.substr(0, text.find_first_of(kParticularSeparators)); }

// Calls `visit` on the clauses after the first, up to three (a party's sex, birth or seat comes
// right after the name), until it returns true.
template <typename Visit>
bool AnyNextClause(std::u16string_view text, Visit visit) {
  std::size_t end = text.find_first_of(kParticularSeparators);
  for (int clauses = 0; clauses < 3 && end != std::u16string_view::npos; ++clauses) {
    const std::size_t next = text.find_first_of(kParticularSeparators, end + 1);
    if (visit(text.substr(end + 1, next == std::u16string_view::npos ? next : next - end - 1))) return true;
    end = next;
  }
  return false;
}

}  // namespace

bool IsParticular(std::u16string_view clause) {
  if (clause.empty()) return false;
  if (clause == u"男" || clause == u"女" || clause == u"男性" || clause == u"女性") return true;
  if (clause.ends_with(u"族") && clause.size() <= 6) return true;  // 汉族, 维吾尔族
  if (clause.ends_with(u"生") && clause.find(u'年') != std::u16string_view::npos) return true;  // 1985年生
  return OpensWithWordOf(clause, kParticularOpenings) || EndsWithWordOf(clause, kParticularEndings) ||
         HoldsWordOf(clause, kParticularWords) || IsAddress(clause);
}

bool HoldsBodyWords(std::u16string_view compact) { return BodyWords().FoundIn(compact); }

bool IsLabelledParticulars(std::u16string_view compact) {
  // A label is short: a colon among the first characters (its notes allowed for), or a short first
  // clause; most of the body's sentences fail here, before the line is copied.
  const std::size_t rawColon = compact.find_first_of(u"：:");
  if ((rawColon == std::u16string_view::npos || rawColon > 40) && FirstParticularClause(compact).size() > 40) return false;
  const std::u16string plain = WithoutNotes(compact.substr(0, 200));  // the label and the clauses after it
  const std::u16string_view text = plain;
  const std::size_t colon = text.find_first_of(u"：:");
  const std::u16string_view first = FirstParticularClause(text);
  // The label: what stands before a colon in the first clause, or a first clause of a few words.
  const bool labelled = colon != std::u16string_view::npos && colon < first.size() && colon <= 12;
  if (!labelled && first.size() > 20) return false;
  if (HoldsBodyWords(labelled ? text.substr(0, colon) : first) || HasPunctuation(labelled ? text.substr(0, colon) : first))
    return false;
  return AnyNextClause(text, [](std::u16string_view clause) { return IsParticular(clause); });
}

bool IsParticularsContinued(std::u16string_view compact) {
  // Only the opening counts: the first clause, its notes left out.
  const std::u16string plain = WithoutNotes(FirstParticularClause(compact));
  return !HoldsBodyWords(plain) && (IsHouseNumber(plain) || IsParticular(plain));
}

}  // namespace tools
