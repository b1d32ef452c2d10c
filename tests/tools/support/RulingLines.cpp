#include "RulingLines.h"

#include <algorithm>

#include "tools/quorin-format/DocumentFiles.h"
#include "unicode/Utf.h"

namespace tools::testing {

std::vector<std::u16string> RulingWithLines(int extra) {
  auto paragraphs = LoadDocument(std::string(QUORIN_EXAMPLES_DIR) + "/ruling.txt");
  const auto order = std::find(paragraphs.begin(), paragraphs.end(), u"准许原告韩某撤诉。");
  paragraphs.insert(order, static_cast<std::size_t>(extra), u"原告韩某于同日提交了和解协议。");
  return paragraphs;
}

docmodel::docx::WordFile RulingFileWithLines(int extra) {
  docmodel::docx::WordFile file;
  for (auto& text : RulingWithLines(extra)) file.content.paragraphs.push_back({.text = std::move(text)});
  return file;
}

std::string RulingTextWithLines(int extra) {
  std::string text;
  for (const auto& paragraph : RulingWithLines(extra)) text += unicode::ToUtf8(paragraph) + "\n";
  return text;
}

const std::u16string& RulingLastBodyText() {
  static const std::u16string text = u"案件受理费五十元，减半收取计二十五元，由原告韩某负担（已交纳）。";
  return text;
}

int FirstChangeOfDecision(const RunParameters& parameters,
                          const std::function<std::string(const RunSummary&)>& decided) {
  const auto decisionWith = [&](int extra) {
    return decided(RunFormatJob(RulingFileWithLines(extra), std::nullopt, parameters, docmodel::HostProfile::Word).summary);
  };
  std::string previous = decisionWith(0);
  int same = 1;  // counts up to `extra` - 1 that decided as `previous`
  for (int extra = 1; extra <= 80; ++extra) {
    std::string now = decisionWith(extra);
    if (now != previous && same >= 6) return extra;
    same = now == previous ? same + 1 : 1;
    previous = std::move(now);
  }
  return 0;
}

}  // namespace tools::testing
