#include "engine/CountLeadingMarks.h"

#include <algorithm>
#include <limits>

namespace engine {

std::int32_t CountLeadingMarks(std::u16string_view text) {
  const auto first = text.find_first_not_of(u'\r');
  const std::size_t count = first == std::u16string_view::npos ? text.size() : first;
  // A range's text never reaches 2^31 characters; held there all the same.
  return static_cast<std::int32_t>(std::min<std::size_t>(count, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace engine
