#pragma once
// Whether a line of a court document's opening introduces a party, a representative or another
// participant ("原告：张某，男，…", "公诉机关江川市临河区人民检察院。") or is the body's first
// sentence that happens to open with the same word ("原告张某与被告李某借款合同纠纷一案，…").

#include <string_view>

namespace tools {

// True when the line (without blanks) opens with a role word of any kind of court document, maybe
// followed by its origin in brackets (（一审被告）, （原审原告）), and then reads as particulars:
// a colon and any text, or a first clause that names someone. Body cues (一案, 本院, 辩称 …)
// in that first clause make it a sentence of the body, unless the clause is an organisation's
// name ("北京某某审理咨询有限公司"), whose words are no cue.
bool IsPartyLine(std::u16string_view compact);

}  // namespace tools
