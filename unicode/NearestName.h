#pragma once
// The known name a mistyped one most likely meant ("--ouput" → "--output", "fontSise" →
// "fontSize"), for "did you mean" in errors: the name within a few edits of it, ignoring ASCII
// case, nearest first; none when nothing is close or the
// name is too short to guess from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace unicode {

std::optional<std::string> NearestName(std::string_view typed, const std::vector<std::string>& known);

}  // namespace unicode
