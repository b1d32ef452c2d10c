#pragma once
// A document whose page decisions are as close as a test needs: the bundled ruling with one-line
// body paragraphs added before its order, each taking one body line of the page where the body
// text ends. Adding them one by one walks the closing block across a page's foot, so the
// documents on either side of a decision's change are one line from it, and those a few lines
// away are not.

#include <functional>
#include <string>
#include <vector>

#include "docmodel/docx/WordFile.h"
#include "tools/quorin-format/FormatJob.h"

namespace tools::testing {

// The bundled ruling with `extra` one-line body paragraphs.
std::vector<std::u16string> RulingWithLines(int extra);
docmodel::docx::WordFile RulingFileWithLines(int extra);
// One paragraph a line, UTF-8, as a text input of the tool.
std::string RulingTextWithLines(int extra);

// The last body paragraph of the ruling, whose page decides.
const std::u16string& RulingLastBodyText();

// The smallest count whose run's `decided` differs from that of one paragraph fewer while the six
// counts before it decided alike (so a document five lines before it is far from any change); 0
// when none up to 80.
int FirstChangeOfDecision(const RunParameters& parameters,
                          const std::function<std::string(const RunSummary&)>& decided);

}  // namespace tools::testing
