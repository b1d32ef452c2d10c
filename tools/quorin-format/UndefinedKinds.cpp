#include "tools/quorin-format/UndefinedKinds.h"

#include <algorithm>

#include "params/InvalidArgument.h"
#include "params/ParseStyleList.h"
#include "unicode/AsciiCase.h"
#include "unicode/Utf.h"

namespace tools {
namespace {

bool IsStyled(const Segment& segment) {
  return !segment.targetText.empty() && segment.mark != u"t" && segment.mark != u"p";
}

messages::Said Warning(std::size_t index, const std::u16string& kind, const params::StyleTable& styles) {
  for (const auto& [defined, record] : styles.Records())
    if (unicode::EqualsIgnoringAsciiCase(defined, kind))
      return messages::Say("segments.kind-unstyled-did-you-mean", std::to_string(index), unicode::ToUtf8(kind),
                           unicode::ToUtf8(defined));
  return messages::Say("segments.kind-unstyled", std::to_string(index), unicode::ToUtf8(kind));
}

}  // namespace

std::vector<messages::Said> UndefinedKindWarnings(const std::vector<Segment>& segments, const std::u16string& styleinfo) {
  params::StyleTable styles;
  try {
    params::ParseStyleList(styleinfo, styles);
  } catch (const params::InvalidArgument&) {
    return {};
  }
  std::vector<messages::Said> warnings;
  for (std::size_t k = 0; k < segments.size(); ++k)
    if (IsStyled(segments[k]) && !styles.Contains(std::u16string(segments[k].kind)))
      warnings.push_back(Warning(k, std::u16string(segments[k].kind), styles));
  return warnings;
}

}  // namespace tools
