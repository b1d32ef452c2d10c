#include "engine/CountTrailingBlankParagraphs.h"

namespace engine {

std::int32_t CountTrailingBlankParagraphs(std::u16string_view text) {
  std::int32_t count = 0;
  for (auto at = text.size(); at > 1 && text[at - 1] == u'\r'; --at) ++count;
  return count;
}

}  // namespace engine
