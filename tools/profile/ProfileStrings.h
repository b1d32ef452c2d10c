#pragma once
// What the profile's files share: the strings' pieces as UTF-8, and a JSON value as a message
// shows it.

#include <string>
#include <string_view>
#include <vector>

#include "params/TextConventions.h"
#include "tools/profile/CourtProfile.h"
#include "unicode/Utf.h"

namespace profile {

inline std::string Utf8(std::u16string_view text) { return unicode::ToUtf8(text); }

// SplitText on UTF-8 pieces.
inline std::vector<std::string> Split(std::string_view text, std::u16string_view separator) {
  std::vector<std::string> pieces;
  for (const auto& piece : params::SplitText(unicode::FromUtf8(std::string(text)), separator)) pieces.push_back(Utf8(piece));
  return pieces;
}

// Value `position`, or empty where there is none.
inline std::string At(const std::vector<std::string>& values, std::size_t position) {
  return position < values.size() ? values[position] : std::string();
}

// `value` on one line, characters as they are.
inline std::string Shown(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace profile
