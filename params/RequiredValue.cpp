#include "params/RequiredValue.h"

#include "params/InvalidArgument.h"
#include "unicode/Utf.h"

namespace params {
namespace {

std::string Counted(std::size_t count, std::string_view noun) {
  std::string text = std::to_string(count) + " ";
  text += noun;
  if (count == 1) return text;
  if (!noun.empty() && noun.back() == 'y') {
    text.back() = 'i';
    return text + "es";
  }
  return text + "s";
}

}  // namespace

void ThrowMissingValues(const std::string& where, std::size_t found, std::size_t required,
                        std::string_view noun) {
  throw InvalidArgument(where + " has " + Counted(found, noun) + ", " + std::to_string(required) +
                        " required");
}

std::string Quoted(std::u16string_view text) {
  // A message names the text; it does not echo a megabyte of hostile input back to the host.
  constexpr std::size_t kShown = 40;
  if (text.size() <= kShown) return "\"" + unicode::ToUtf8(text) + "\"";
  std::size_t cut = kShown;
  if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;  // keep a surrogate pair whole
  return "\"" + unicode::ToUtf8(text.substr(0, cut)) + "\u2026\"";
}

}  // namespace params
