#pragma once
// The particulars a court writes after a party's name (sex, birth, ethnicity, address, a company's
// seat, identity numbers, occupation and post, a lawyer's firm): they make a line a party's
// whatever its role is called, and a line that carries on a party's wrapped paragraph.

#include <string_view>

namespace tools {

// True for one clause (between commas) that is such a particular: "男", "1985年3月2日出生",
// "汉族", "住北京市朝阳区…", "住所地…", "公民身份号码…", "该公司董事", "北京某某律师事务所律师",
// the rest of an address ("滨江区幸福路22号"), a defendant's record or custody ("因涉嫌…被刑事拘留").
bool IsParticular(std::u16string_view clause);

// True when a short label (with a colon, or a first clause of a few words without the body's
// words) is followed by clauses of which one of the next three is a particular: the line of a party or
// representative under a role the role list lacks ("授权代表：约翰·史密斯，该公司董事。").
bool IsLabelledParticulars(std::u16string_view compact);

// True when the line opens with a particular or a house number, in a first clause without the
// body's words: the rest of a party's paragraph that was wrapped ("1985年3月2日出生，汉族，住
// 北京市朝阳区。", "12号院3单元502室。", "因涉嫌犯盗窃罪于2024年9月1日被刑事拘留，经本院决定逮捕。").
bool IsParticularsContinued(std::u16string_view compact);

// True when the line holds a word that only the body's sentences hold (本院, 一案, 纠纷, 认为,
// 诉称, 辩称, 判决如下, 查明, 指控 …).
bool HoldsBodyWords(std::u16string_view compact);

}  // namespace tools
