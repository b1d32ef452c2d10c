#include "unicode/Quoted.h"

#include "unicode/Utf.h"

namespace unicode {
namespace {

constexpr std::size_t kShown = 40;

std::string ShortenedPrefix(std::u16string_view text, bool more) {
  if (text.size() > kShown) {
    std::size_t cut = kShown;
    if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;  // keep a surrogate pair whole
    text = text.substr(0, cut);
    more = true;
  }
  return ToUtf8(text) + (more ? "\u2026" : "");
}

}  // namespace

std::string Shortened(std::u16string_view text) { return ShortenedPrefix(text, false); }

std::string Shortened(std::string_view utf8) {
  // No character takes more than four bytes, so this prefix holds more units than are shown.
  constexpr std::size_t kBytes = 4 * kShown;
  if (utf8.size() <= kBytes) return ShortenedPrefix(FromUtf8(utf8), false);
  return ShortenedPrefix(FromUtf8(utf8.substr(0, kBytes)), true);
}

std::string Quoted(std::u16string_view text) { return "\"" + Shortened(text) + "\""; }
std::string Quoted(std::string_view utf8) { return "\"" + Shortened(utf8) + "\""; }

}  // namespace unicode
