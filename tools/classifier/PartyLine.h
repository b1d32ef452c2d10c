#pragma once
// Whether a line of a court document's opening introduces a party, a representative or another
// participant ("原告：张某，男，…", "公诉机关江川市临河区人民检察院。") or is the body's first
// sentence that happens to open with the same word ("原告张某与被告李某借款合同纠纷一案，…").

#include <string_view>

namespace tools {

// True when the line (without blanks) opens with a role word of any kind of court document, maybe
// followed by its origin in brackets (（一审被告）, （原审原告）), and then reads as particulars:
// a colon and any text, or a first clause that names someone (one name, or several listed with
// 、). Body cues (一案, 本院, 辩称 …) in that first clause make it a sentence of the body, unless
// the name is an organisation's ("北京某某审理咨询有限公司"), whose words are no cue.
bool IsPartyLine(std::u16string_view compact);

// True when the line opens with a role word, whatever follows it.
bool OpensWithRole(std::u16string_view compact);

// True for the line of a representative several parties share, named by a count or a list word
// and their role, maybe their names, before the representative's role: "二原告共同委托诉讼代理人：
// 王某，…", "上列被上诉人的共同委托诉讼代理人：…", "原告张某、李某共同委托诉讼代理人王某，律师。".
bool IsSharedRepresentativeLine(std::u16string_view compact);

}  // namespace tools
