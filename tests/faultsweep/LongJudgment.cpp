#include "LongJudgment.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "docmodel/objects/WordProcessor.h"
#include "params/BuiltinParameters.h"
#include "tools/classifier/ClassifySegments.h"
#include "tools/classifier/SegmentListText.h"

namespace faultsweep {
namespace {

std::string ReadExample(const std::string& name) {
  std::ifstream in(std::string(QUORIN_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read examples/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The built-in page list with its grid block switched on (position 17 of part B "1").
std::u16string PageListWithGrid() {
  std::u16string list = params::DefaultPageList();
  const std::u16string off = u"|-1|0|24|17|";
  const auto at = list.find(off);
  if (at == std::u16string::npos) throw std::logic_error("the built-in page list changed its grid block");
  return list.replace(at, off.size(), u"|-1|1|28|22|");
}

}  // namespace

const RunInputs& LongJudgment() {
  static const RunInputs inputs = [] {
    RunInputs r;
    r.paragraphs = docmodel::ParagraphsFromText(ReadExample("civil-judgment.txt"));
    r.seginfo = tools::BuildSegmentList(tools::ClassifySegments(r.paragraphs));
    r.styleinfo = params::DefaultStyleList();
    r.pageinfo = PageListWithGrid();
    // The attachments start a page of their own, so the page test of the note and of the fitting
    // (the clerk's line ends before the page of the first attachment begins) holds throughout:
    // the fitting runs each of its stages to its bounds and the note is written.
    r.otherinfo =
        u"Attach|First▲Judge|Previous;Judge|Last▼Date|First;Clerk|Last▲Clerk|Last;Attach|First;（此页无正文）▲"
        u"60_70.9|60_70.9|80_87.9|80_87.9|WritContent|20_26|1;Clerk|Last;Attach|First";
    return r;
  }();
  return inputs;
}

}  // namespace faultsweep
