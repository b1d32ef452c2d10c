#include "tools/classifier/ClassifySegments.h"

#include <gtest/gtest.h>

#include "unicode/Utf.h"

namespace tools {
namespace {

// A paragraph and what the classifier is to make of it: "Kind/variant", with "/s" for a blank
// paragraph that the control removes.
struct Row {
  std::u16string_view text;
  const char* expected;
};

std::string Label(const Segment& s) {
  std::string label = unicode::ToUtf8(s.kind) + "/" + unicode::ToUtf8(s.variant);
  return s.mark.empty() ? label : label + "/" + unicode::ToUtf8(s.mark);
}

void ExpectClassified(std::initializer_list<Row> rows) {
  std::vector<std::u16string> paragraphs;
  for (const Row& row : rows) paragraphs.emplace_back(row.text);
  const auto segments = ClassifySegments(paragraphs);
  ASSERT_EQ(segments.size(), rows.size());
  std::size_t k = 0;
  for (const Row& row : rows) {
    EXPECT_EQ(Label(segments[k]), row.expected) << "paragraph " << k + 1 << ": " << unicode::ToUtf8(row.text);
    ++k;
  }
}

TEST(ClassifySegments, FirstInstanceJudgment) {
  ExpectClassified({
      {u"北京市朝阳区人民法院", "CourtName/1"},
      {u"民 事 判 决 书", "WritName/1"},
      {u"（2024）京0105民初12345号", "CaseNum/1"},
      {u"原告：张某，男，1985年3月2日出生，汉族，住北京市朝阳区。", "ManInfo/1"},
      {u"委托诉讼代理人：李某，北京某某律师事务所律师。", "ManInfo/0"},
      {u"被告：北京某某科技有限公司，住所地北京市海淀区。", "ManInfo/0"},
      {u"法定代表人：王某，总经理。", "ManInfo/0"},
      {u"原告张某与被告北京某某科技有限公司买卖合同纠纷一案，本院于2024年1月8日立案后，依法适用简易程序进行了审理。",
       "WritContent/1"},
      {u"原告张某向本院提出诉讼请求：判令被告支付货款五万元。", "WritContent/0"},
      {u"被告北京某某科技有限公司辩称，货物存在质量问题。", "WritContent/0"},
      {u"本院认为，双方买卖合同关系合法有效。", "WritContent/0"},
      {u"如不服本判决，可在判决书送达之日起十五日内向本院递交上诉状。", "WritContent/2"},
      {u"审判员　赵某", "Judge/1"},
      {u"二〇二四年三月五日", "Date/1"},
      {u"本件与原本核对无异", "Other/1"},
      {u"书记员　孙某", "Clerk/1"},
  });
}

TEST(ClassifySegments, AppellateJudgmentWithAttachment) {
  ExpectClassified({
      {u"北京市第三中级人民法院", "CourtName/1"},
      {u"民事判决书", "WritName/1"},
      {u"(2024)京03民终678号", "CaseNum/1"},
      {u"上诉人（原审被告）：某某物业管理有限公司，住所地北京市顺义区。", "ManInfo/1"},
      {u"被上诉人（原审原告）：刘某，女，1972年出生。", "ManInfo/0"},
      {u"原审第三人：陈某，男，1990年出生。", "ManInfo/0"},
      {u"上诉人某某物业管理有限公司因与被上诉人刘某物业服务合同纠纷一案，不服北京市顺义区人民法院一审判决，向本院提起上诉。",
       "WritContent/1"},
      {u"综上，判决如下：驳回上诉，维持原判。", "WritContent/0"},
      {u"本判决为终审判决。", "WritContent/2"},
      {u"", "Other/0/s"},
      {u"审　判　长　周某", "Judge/1"},
      {u"审　判　员　吴某", "Judge/0"},
      {u"审　判　员　郑某", "Judge/0"},
      {u"", "Other/0/s"},
      {u"二〇二四年九月十日", "Date/1"},
      {u"法官助理　冯某", "Clerk/1"},
      {u"书　记　员　何某", "Clerk/0"},
      {u"附：本判决适用的法律条文", "Attach/1"},
      {u"《中华人民共和国民事诉讼法》", "Attach/0"},
      {u"第一百七十七条　第二审人民法院对上诉案件，经过审理，按照下列情形，分别处理：", "Attach/0"},
  });
}

TEST(ClassifySegments, RulingWithCountryHeading) {
  ExpectClassified({
      {u"中华人民共和国", "CountryName/1"},
      {u"最高人民法院", "CourtName/1"},
      {u"民 事 裁 定 书", "WritName/1"},
      {u"〔2024〕最高法民申12号", "CaseNum/1"},
      {u"再审申请人（一审原告、二审上诉人）：某某建设集团有限公司。", "ManInfo/1"},
      {u"被申请人（一审被告、二审被上诉人）：某某置业有限公司。", "ManInfo/0"},
      {u"再审申请人某某建设集团有限公司因与被申请人某某置业有限公司建设工程施工合同纠纷一案，申请再审。", "WritContent/1"},
      {u"驳回某某建设集团有限公司的再审申请。", "WritContent/2"},
      {u"审判长　钱某", "Judge/1"},
      {u"审判员　孔某", "Judge/0"},
      {u"二〇二四年五月二十日", "Date/1"},
      {u"书记员　曹某", "Clerk/1"},
  });
}

// Each case: a short document and the label the paragraph under test must get.
struct TrickyCase {
  const char* name;
  std::vector<std::u16string> paragraphs;
  std::size_t under;
  const char* expected;
};

TEST(ClassifySegments, TrickyLines) {
  const std::vector<std::u16string> closing = {u"审判员　赵某", u"二〇二四年三月五日", u"书记员　孙某"};
  auto with = [&](std::vector<std::u16string> head) {
    head.insert(head.end(), closing.begin(), closing.end());
    return head;
  };
  const TrickyCase cases[] = {
      {"party line naming a court as party",
       with({u"民事判决书", u"（2024）京0105民初1号", u"被告北京市朝阳区人民法院", u"本院认为，原告的请求成立。"}), 2,
       "ManInfo/1"},
      {"party line mentioning a court",
       with({u"民事判决书", u"原告张某，住北京市朝阳区人民法院家属院。", u"本院认为，原告的请求成立。"}), 1, "ManInfo/1"},
      {"body paragraph starting with a date, last before the judges",
       with({u"民事判决书", u"本院认为，原告的请求成立。", u"二〇二四年三月五日，原告撤回起诉。"}), 2, "WritContent/2"},
      {"a date alone inside the body",
       with({u"民事判决书", u"协议签订于：", u"二〇二三年一月一日", u"本院认为，原告的请求成立。"}), 2, "WritContent/0"},
      {"judge line with extra spaces",
       {u"民事判决书", u"本院认为，原告的请求成立。", u"  审  判  长 \u3000 张 \u3000某\u3000 ", u"二〇二四年三月五日"}, 2,
       "Judge/1"},
      {"a signature-shaped line inside the body",
       with({u"民事判决书", u"本院认为，原告的请求成立。", u"审判员李某", u"以上事实，有庭审笔录在案为证。"}), 2,
       "WritContent/0"},
      {"judge words in a sentence", with({u"民事判决书", u"审判长宣布休庭。"}), 1, "WritContent/2"},
      {"attachment cue inside the body",
       with({u"民事判决书", u"本院认为，原告的请求成立。", u"附件：证据目录", u"综上，判决如下。"}), 2, "WritContent/0"},
      {"party-shaped line after the body began",
       with({u"民事判决书", u"本院认为，原告的请求成立。", u"被告李某，男，1980年出生。"}), 2, "WritContent/2"},
      {"body sentence opening with a party role",
       with({u"民事判决书", u"原告张某，男。", u"原告张某与被告李某借款合同纠纷一案，本院受理。"}), 2, "WritContent/2"},
      {"court name after the title",
       with({u"民事判决书", u"北京市朝阳区人民法院", u"本院认为，原告的请求成立。"}), 1, "WritContent/1"},
      {"signature lines with text after them",
       {u"民事判决书", u"本院认为，原告的请求成立。", u"审判员　赵某", u"二〇二四年三月五日", u"以上为本院意见。"}, 2,
       "WritContent/0"},
  };
  for (const auto& c : cases) {
    const auto segments = ClassifySegments(c.paragraphs);
    EXPECT_EQ(Label(segments.at(c.under)), c.expected) << c.name;
  }
}

// The opening and closing lines of every kind of court document, each in a short document of its
// kind: the label of every paragraph.
TEST(ClassifySegments, EveryKindOfDocument) {
  ExpectClassified({
      {u"江川市中级人民法院", "CourtName/1"},
      {u"刑事裁定书", "WritName/1"},
      {u"（2025）江01刑终88号", "CaseNum/1"},
      {u"抗诉机关江川市临河区人民检察院。", "ManInfo/1"},
      {u"原审被告人张某，男，1988年2月3日出生，汉族，因涉嫌犯盗窃罪于2024年9月1日被刑事拘留，经本院决定逮捕。",
       "ManInfo/0"},
      {u"辩护人李某，江川某某律师事务所律师。", "ManInfo/0"},
      {u"被害人王某，女，1970年出生。", "ManInfo/0"},
      {u"诉讼代理人赵某，江川某某律师事务所律师。", "ManInfo/0"},
      {u"江川市临河区人民法院审理江川市临河区人民检察院指控原审被告人张某犯盗窃罪一案，于2025年3月2日作出刑事判决。",
       "WritContent/1"},
      {u"本裁定为终审裁定。", "WritContent/2"},
      {u"审判长　王某", "Judge/1"},
      {u"2025年6月9日", "Date/1"},
      {u"书记员　陈某", "Clerk/1"},
  });
  ExpectClassified({
      {u"刑事裁定书", "WritName/1"},
      {u"罪犯李某，男，1979年5月6日出生，汉族，现在江川监狱服刑。", "ManInfo/1"},
      {u"执行机关江川监狱。", "ManInfo/0"},
      {u"提请机关江川市监狱管理局。", "ManInfo/0"},
      {u"罪犯李某在服刑期间确有悔改表现，执行机关提出减刑建议。", "WritContent/2"},
      {u"审判长　王某", "Judge/1"},
      {u"二〇二五年六月九日", "Date/1"},
      {u"（院印）", "Other/1"},
      {u"书记员　陈某", "Clerk/1"},
  });
  ExpectClassified({
      {u"行政判决书", "WritName/1"},
      {u"原告刘某，男，1966年出生。", "ManInfo/1"},
      {u"被告江川市临河区人民政府，住所地江川市临河区。", "ManInfo/0"},
      {u"出庭负责人：王某，该区副区长。", "ManInfo/0"},
      {u"行政机关负责人：孙某，该局局长。", "ManInfo/0"},
      {u"委托代理人：周某，该区司法局工作人员。", "ManInfo/0"},
      {u"原告刘某不服被告江川市临河区人民政府房屋征收补偿决定，向本院提起行政诉讼。", "WritContent/1"},
  });
  ExpectClassified({
      {u"刑事附带民事判决书", "WritName/1"},
      {u"公诉机关江川市临河区人民检察院。", "ManInfo/1"},
      {u"附带民事诉讼原告人（被害人）：王某，女。", "ManInfo/0"},
      {u"附带民事诉讼被告人：王某。", "ManInfo/0"},
      {u"被告人张某，男。", "ManInfo/0"},
      {u"江川市临河区人民检察院以江临检刑诉〔2025〕12号起诉书指控被告人张某犯故意伤害罪。", "WritContent/1"},
  });
  ExpectClassified({
      {u"民事判决书（简易程序）", "WritName/1"},
      {u"申请再审人（一审被告）：李某。", "ManInfo/1"},
      {u"申请人（赔偿请求人）：李某，男。", "ManInfo/0"},
      {u"被告：北京某某审理咨询有限公司，住所地北京市海淀区。", "ManInfo/0"},
      {u"原告：江川市提出科技有限公司，住所地江川市临河区。", "ManInfo/0"},
      {u"原告江川市提出科技有限公司与被告北京某某审理咨询有限公司技术服务合同纠纷一案，本院受理。", "WritContent/2"},
      {u"审判员　赵某", "Judge/1"},
      {u"二〇二五年六月九日", "Date/1"},
      {u"（院印）", "Other/1"},
      {u"书记员　陈某", "Clerk/1"},
  });
  ExpectClassified({
      {u"民事判决书（小额诉讼程序）", "WritName/1"},
      {u"（2025）江0102民初7号", "CaseNum/1"},
  });
}

// Lines that open with a role word: the words after it decide between a party and the body.
TEST(ClassifySegments, RoleWordOpeningTheBody) {
  const struct {
    std::u16string_view line;
    const char* expected;
  } cases[] = {
      {u"被告江川市提出科技有限公司，住所地江川市临河区。", "ManInfo/0"},
      {u"被告北京某某审理咨询有限公司。", "ManInfo/0"},
      {u"原审被告单位江川市某某审理咨询有限公司（以下简称某某公司）。", "ManInfo/0"},
      {u"被害单位江川市某某纠纷调解中心。", "ManInfo/0"},
      {u"授权代表：约翰·史密斯，该公司董事。", "ManInfo/0"},
      {u"下落不明人：甲某，男，1970年出生，住江川市临河区。", "ManInfo/0"},
      {u"申请机关江川市临河区人民检察院。", "ManInfo/0"},
      {u"执行事务合伙人：甲某，男。", "ManInfo/0"},
      {u"有独立请求权第三人：江川某某有限公司。", "ManInfo/0"},
      {u"被告甲某、江川某某审理咨询有限公司，住所地江川市。", "ManInfo/0"},
      {u"被告人张某，男，因本案于2024年9月1日被刑事拘留，经本院决定逮捕。", "ManInfo/0"},
      {u"被告北京某某科技有限公司辩称，货物存在质量问题。", "WritContent/1"},
      {u"原告张某诉被告江川市某某有限公司，请求判令返还货款。", "WritContent/1"},
      {u"公诉机关指控，2024年8月被告人张某在某某小区盗窃。", "WritContent/1"},
      {u"原告张某向本院提出诉讼请求：判令被告返还借款。", "WritContent/1"},
      {u"被告李某经本院合法传唤，无正当理由拒不到庭。", "WritContent/1"},
      {u"被告李某，经本院合法传唤，无正当理由拒不到庭。", "WritContent/1"},
      {u"被告某某公司，经本院传票传唤未到庭。", "WritContent/1"},
      {u"被告李某，未到庭参加诉讼，亦未提交答辩意见。", "WritContent/1"},
      {u"原告诉称，被告拖欠货款。", "WritContent/1"},
      {u"原审判决认定，被告人张某犯盗窃罪。", "WritContent/1"},
      {u"执行机关江川监狱以罪犯李某确有悔改表现为由，提请减刑。", "WritContent/1"},
      {u"再审申请人某某公司因与被申请人李某借款合同纠纷一案，不服本院判决。", "WritContent/1"},
      {u"被执行人蒋某未按执行通知履行法律文书确定的义务。", "WritContent/1"},
      {u"原告：", "WritContent/1"},
  };
  for (const auto& c : cases) {
    const std::vector<std::u16string> paragraphs = {u"民事判决书", u"原告：张某，男。", std::u16string(c.line)};
    const auto segments = ClassifySegments(paragraphs);
    EXPECT_EQ(Label(segments[2]), c.expected) << unicode::ToUtf8(c.line);
  }
}

// A document's parts are read as a whole: a party line the rules do not know, one odd line in the
// closing block, a date or copy note in a form the rules lack, a picture in a signature line: none
// of them ends its block. Each case is a whole document and the label of every paragraph.
struct WholeDocumentCase {
  const char* name;
  std::vector<Row> rows;
};

void ExpectEachClassified(const std::vector<WholeDocumentCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::u16string> paragraphs;
    for (const Row& row : c.rows) paragraphs.emplace_back(row.text);
    const auto segments = ClassifySegments(paragraphs);
    for (std::size_t k = 0; k < c.rows.size(); ++k)
      EXPECT_EQ(Label(segments[k]), c.rows[k].expected) << "paragraph " << k + 1 << ": " << unicode::ToUtf8(c.rows[k].text);
  }
}

TEST(ClassifySegments, OneUnknownPartyLineKeepsThePartyBlock) {
  ExpectEachClassified({
      {"a common agent named by a count",
       {{u"民事判决书", "WritName/1"},
        {u"原告：甲某，男，1980年1月1日出生，汉族，住江川市临河区。", "ManInfo/1"},
        {u"原告：乙某，女，1982年2月2日出生，汉族，住江川市临河区。", "ManInfo/0"},
        {u"二原告共同委托诉讼代理人：丙某，江川某某律师事务所律师。", "ManInfo/0"},
        {u"被告：丁某，男，1975年5月5日出生，汉族，住江川市滨江区。", "ManInfo/0"},
        {u"原告甲某、乙某与被告丁某房屋租赁合同纠纷一案，本院受理后依法进行了审理。", "WritContent/1"}}},
      {"a common agent after a list word, and after the parties' names",
       {{u"民事判决书", "WritName/1"},
        {u"上诉人（原审被告）：江川某某置业有限公司，住所地江川市临河区。", "ManInfo/1"},
        {u"被上诉人（原审原告）：甲某，男，1960年出生，住江川市。", "ManInfo/0"},
        {u"被上诉人（原审原告）：乙某，女，1962年出生，住江川市。", "ManInfo/0"},
        {u"上列两被上诉人的共同委托诉讼代理人：丙某，江川某某律师事务所律师。", "ManInfo/0"},
        {u"原审原告甲某、乙某共同委托诉讼代理人丁某，江川某某法律服务所法律工作者。", "ManInfo/0"},
        {u"上诉人江川某某置业有限公司因与被上诉人甲某、乙某商品房买卖合同纠纷一案，不服一审判决，提起上诉。",
         "WritContent/1"}}},
      {"a role the list lacks, and a line that reads as nothing",
       {{u"民事判决书", "WritName/1"},
        {u"原告：北风贸易有限公司（Northwind Trading Limited），住所地新加坡。", "ManInfo/1"},
        {u"特别授权代表人：玛丽·琼斯，该公司董事。", "ManInfo/0"},
        {u"Northwind Trading Limited", "ManInfo/0"},
        {u"被告：江川某某机械有限公司，住所地江川市临河区。", "ManInfo/0"},
        {u"原告北风贸易有限公司与被告江川某某机械有限公司国际货物买卖合同纠纷一案，本院受理。", "WritContent/1"}}},
      {"a party paragraph wrapped into two",
       {{u"民事判决书", "WritName/1"},
        {u"原告：甲某，男，", "ManInfo/1"},
        {u"1985年3月2日出生，汉族，住江川市临河区。", "ManInfo/0"},
        {u"被告：江川某某物流有限公司，住所地江川市临河区滨江路", "ManInfo/0"},
        {u"18号。", "ManInfo/0"},
        {u"法定代表人：乙某，该公司经理。", "ManInfo/0"},
        {u"原告甲某与被告江川某某物流有限公司运输合同纠纷一案，本院受理。", "WritContent/1"}}},
      {"a defendant's record and custody on lines of their own",
       {{u"刑事判决书", "WritName/1"},
        {u"公诉机关江川市临河区人民检察院。", "ManInfo/1"},
        {u"被告人甲某，男，1995年2月8日出生，汉族，初中文化，住江川市东城区。", "ManInfo/0"},
        {u"2017年3月因犯盗窃罪被判处有期徒刑一年，2018年2月刑满释放。", "ManInfo/0"},
        {u"因涉嫌犯故意伤害罪于2024年10月3日被刑事拘留，同年11月1日经本院决定逮捕。", "ManInfo/0"},
        {u"现羁押于江川市看守所。", "ManInfo/0"},
        {u"指定辩护人乙某，江川某某律师事务所律师。", "ManInfo/0"},
        {u"江川市临河区人民检察院以临检刑诉〔2025〕21号起诉书指控被告人甲某犯故意伤害罪。", "WritContent/1"}}},
      {"a sanction decision signed by the court's president",
       {{u"决定书", "WritName/1"},
        {u"被拘留人：甲某，男，1970年出生，住江川市东城区。", "ManInfo/1"},
        {u"本院在审理原告乙某与被告甲某民间借贷纠纷一案中，查明甲某伪造证据。", "WritContent/1"},
        {u"对甲某拘留十五日。", "WritContent/2"},
        {u"院长　丙某", "Judge/1"},
        {u"二〇二五年七月一日", "Date/1"},
        {u"（院印）", "Other/1"}}},
      {"a title wrapped in two and a stamp above the head",
       {{u"正本", "CourtName/1"},
        {u"江川省临河市中级人民法院", "CourtName/0"},
        {u"刑事附带民事", "WritName/1"},
        {u"判决书", "WritName/0"},
        {u"（2025）江01刑初5号", "CaseNum/1"},
        {u"公诉机关江川省临河市人民检察院。", "ManInfo/1"},
        {u"江川省临河市人民检察院以临检刑诉〔2025〕3号起诉书指控被告人甲某犯盗窃罪。", "WritContent/1"}}},
      {"no party block without a listed role to start it",
       {{u"会议纪要", "WritContent/1"},
        {u"联系人：甲某，该公司经理。", "WritContent/0"},
        {u"住江川市临河区滨江路18号。", "WritContent/0"},
        {u"会议认为，方案可行。", "WritContent/0"}}},
      {"several parties joined by 、 in the first body sentence",
       {{u"民事判决书", "WritName/1"},
        {u"原告甲某、乙某，均住江川市临河区。", "ManInfo/1"},
        {u"被告丙某，男，1970年出生。", "ManInfo/0"},
        {u"原告甲某、乙某、丁某与被告丙某合伙协议纠纷一案，本院于2024年3月1日立案。", "WritContent/1"},
        {u"本院认为，合伙协议合法有效。", "WritContent/2"},
        {u"审判员　戊某", "Judge/1"},
        {u"二〇二四年六月一日", "Date/1"},
        {u"书记员　己某", "Clerk/1"}}},
  });
}

// Any one line of a party block replaced by one under a role the list lacks: the block stays whole.
TEST(ClassifySegments, AnyOnePartyLineUnknown) {
  const std::vector<std::u16string> block = {
      u"原告：甲某，男，1980年出生，住江川市。",   u"委托诉讼代理人：乙某，江川某某律师事务所律师。",
      u"被告：江川某某有限公司，住所地江川市。", u"法定代表人：丙某，该公司经理。",
      u"第三人：丁某，女，1985年出生，住江川市。",
  };
  for (std::size_t unknown = 0; unknown < block.size(); ++unknown) {
    SCOPED_TRACE(unknown + 1);
    std::vector<std::u16string> paragraphs = {u"民事判决书", u"（2025）江0102民初9号"};
    for (std::size_t k = 0; k < block.size(); ++k) paragraphs.push_back(k == unknown ? u"首席代表：约翰·史密斯，该公司董事。" : block[k]);
    paragraphs.insert(paragraphs.end(), {u"原告甲某与被告江川某某有限公司买卖合同纠纷一案，本院受理。", u"审判员　戊某",
                                         u"二〇二五年三月五日", u"书记员　己某"});
    const auto segments = ClassifySegments(paragraphs);
    for (std::size_t k = 0; k < block.size(); ++k) EXPECT_EQ(Label(segments[2 + k]), k == 0 ? "ManInfo/1" : "ManInfo/0") << k + 1;
    EXPECT_EQ(Label(segments[2 + block.size()]), "WritContent/2");
  }
}

TEST(ClassifySegments, OneOddClosingLineKeepsTheJudgesAndTheDate) {
  auto closing = [](std::u16string_view date, const char* dateLabel, std::u16string_view note, const char* noteLabel) {
    return std::vector<Row>{{u"民事判决书", "WritName/1"},
                            {u"本院认为，原告的请求成立。", "WritContent/2"},
                            {u"审判长　甲某", "Judge/1"},
                            {u"审判员　乙某", "Judge/0"},
                            {date, dateLabel},
                            {note, noteLabel},
                            {u"书记员　丙某", "Clerk/1"}};
  };
  const char* date = "Date/1";
  const char* copyNote = "Other/1";
  ExpectEachClassified({
      {"an ASCII zero in a Chinese year", closing(u"二0二四年三月五日", date, u"本件与原本核对无异", copyNote)},
      {"a letter O in a Chinese year", closing(u"二O二四年三月五日", date, u"本件与原本核对无异", copyNote)},
      {"full-width digits", closing(u"２０２４年３月５日", date, u"本件与原本核对无异", copyNote)},
      {"a month written digit by digit", closing(u"二〇二四年一〇月五日", date, u"本件与原本核对无异", copyNote)},
      {"a Chinese year with Arabic month and day", closing(u"二〇二四年3月5日", date, u"本件与原本核对无异", copyNote)},
      {"dots between the parts", closing(u"2024.3.5", date, u"本件与原本核对无异", copyNote)},
      {"the seal's place beside the date", closing(u"二〇二四年三月五日（院印）", date, u"本件与原本核对无异", copyNote)},
      {"another copy-note wording", closing(u"二〇二四年三月五日", date, u"此件与原件核对无误", copyNote)},
      {"a copy note with a full stop", closing(u"二〇二四年三月五日", date, u"本件与原本核对无异。", copyNote)},
      {"a line that reads as nothing", closing(u"二〇二四年三月五日", date, u"第三审判庭", "Other/1")},
      {"a date that is no date", closing(u"二〇二四年十三月五日", "Other/1", u"本件与原本核对无异", "Other/0")},
  });
}

// A picture (U+0001) or a field (U+0013 code U+0014 result U+0015) is read as what it shows: a
// seal or signature picture leaves its line the signature line it is; a picture on a line of its
// own is kept as it stands and belongs to no part. Target texts keep the pictures.
TEST(ClassifySegments, PicturesAndFieldsInSignatureLines) {
  ExpectEachClassified({
      {"pictures in and next to the signature lines",
       {{u"民事判决书", "WritName/1"},
        {u"本院认为，原告的请求成立。", "WritContent/2"},
        {u"审判员　甲某\u0001", "Judge/1"},
        {u"审判员　\u0001", "Judge/0"},  // the name a signature image
        {u"\u0001", "Other/0/t"},
        {u"\u0001二〇二四年三月五日", "Date/1"},
        {u" \u0001\u3000", "Other/0/t"},
        {u"\u00A0\u200B", "Other/0/s"},  // no-break and zero-width spaces: a blank line
        {u"书记员　\u0013 AUTHOR \u0014乙某\u0015", "Clerk/1"},
        {u"附件：\u0001证据清单", "Attach/1"}}},
  });
  const std::vector<std::u16string> paragraphs = {u"本院认为，请求成立。", u"\u3000审判员　甲某\u0001", u" \u0001 ",
                                                  u"二〇二四年三月五日"};
  const auto segments = ClassifySegments(paragraphs);
  EXPECT_EQ(segments[1].targetText, u"审判员　甲某\u0001");
  EXPECT_EQ(segments[2].targetText, u"");  // kept as it stands: the run does not rewrite or remove it
}

TEST(ClassifySegments, BlankParagraphsAreRemovedAndDoNotBreakRuns) {
  const std::vector<std::u16string> paragraphs = {u"民事判决书", u"原告：张某。\u3000 ", u"  ", u"被告：李某。",
                                                  u"\u3000\u3000本院认为，请求成立。  "};
  const auto segments = ClassifySegments(paragraphs);
  EXPECT_EQ(Label(segments[2]), "Other/0/s");
  EXPECT_EQ(segments[2].targetText, u"");
  EXPECT_EQ(Label(segments[3]), "ManInfo/0");
  EXPECT_EQ(segments[1].currentText, u"原告：张某。\u3000 ");
  EXPECT_EQ(segments[1].targetText, u"原告：张某。");
  EXPECT_EQ(segments[4].targetText, u"本院认为，请求成立。");  // the style indents it
  EXPECT_EQ(Label(segments[4]), "WritContent/1");  // no closing block follows: not "2"
}

// A page break reads "\f", and so does a section break in place of an empty paragraph's mark. A
// paragraph of blanks and breaks only is no blank one: it is kept as it stands ("t") and, like a
// blank one, passed over by the zones, so the closing block before an attachment that starts a
// new section is still found. In a line with text a break at an end is trimmed like a blank.
TEST(ClassifySegments, BreaksAreKeptAndPassedOver) {
  struct Case {
    std::u16string text;
    const char* label;
    std::u16string target;
  };
  const Case cases[] = {
      {u"民事判决书", "WritName/1", u"民事判决书"},
      {u"原告：张某，男。", "ManInfo/1", u"原告：张某，男。"},
      {u"本院认为，请求成立。", "WritContent/2", u"本院认为，请求成立。"},
      {u"审判员　赵某", "Judge/1", u"审判员　赵某"},
      {u"二〇二四年三月五日", "Date/1", u"二〇二四年三月五日"},
      {u"\u3000书记员　孙某\f", "Clerk/1", u"书记员　孙某"},
      {u"\u3000\f", "Other/0/t", u""},
      {u"\f", "Other/0/t", u""},
      {u"附件：财产清单", "Attach/1", u"附件：财产清单"},
  };
  std::vector<std::u16string> paragraphs;
  for (const auto& c : cases) paragraphs.push_back(c.text);
  const auto segments = ClassifySegments(paragraphs);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(Label(segments[k]), cases[k].label);
    EXPECT_EQ(segments[k].targetText, cases[k].target);
    EXPECT_EQ(segments[k].currentText, cases[k].text);
  }
}

}  // namespace
}  // namespace tools
