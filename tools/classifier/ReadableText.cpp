#include "tools/classifier/ReadableText.h"

#include <algorithm>
#include <vector>

#include "tools/classifier/TextShape.h"

namespace tools {
namespace {

constexpr char16_t kFieldBegin = u'\u0013';
constexpr char16_t kFieldSeparator = u'\u0014';
constexpr char16_t kFieldEnd = u'\u0015';

bool IsObjectCharacter(char16_t c) {
  return c == u'\u0001' || c == u'\u0002' || c == u'\u0005' || c == u'\u0008' || c == kFieldBegin ||
         c == kFieldSeparator || c == kFieldEnd;
}

// Blanks, a table cell's end mark (U+0007, which Word's Range.Text shows) and characters that take
// no room: none of them is read.
bool IsUnread(char16_t c) {
  return IsBlank(c) || c == u'\u0007' || c == u'\u00A0' || (c >= u'\u2000' && c <= u'\u200D') || c == u'\u202F' || c == u'\u205F' ||
         c == u'\u2060' || c == u'\uFEFF';
}

}  // namespace

bool HoldsObjects(std::u16string_view text) { return std::any_of(text.begin(), text.end(), IsObjectCharacter); }

std::u16string_view ReadableText(std::u16string_view text, std::u16string& room) {
  if (std::none_of(text.begin(), text.end(), [](char16_t c) { return IsObjectCharacter(c) || IsUnread(c); }))
    return text;
  room.clear();
  // Fields nest: each open field is either in its code (up to its separator) or in its result.
  std::vector<bool> inCode;
  for (char16_t c : text) {
    if (c == kFieldBegin) {
      inCode.push_back(true);
    } else if (c == kFieldSeparator) {
      if (!inCode.empty()) inCode.back() = false;
    } else if (c == kFieldEnd) {
      if (!inCode.empty()) inCode.pop_back();
    } else if (!IsObjectCharacter(c) && !IsUnread(c) && std::find(inCode.begin(), inCode.end(), true) == inCode.end()) {
      room += c;
    }
  }
  return room;
}

}  // namespace tools
