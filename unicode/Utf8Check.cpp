#include "unicode/Utf8Check.h"

#include "unicode/Utf8Sequence.h"

namespace unicode {

std::optional<std::size_t> FirstMalformedUtf8(std::string_view bytes) {
  const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = begin + bytes.size();
  const auto* at = begin;
  while (at < end) {
    if (*at < 0x80 && end - at >= 8 && detail::EightAreAscii(at)) {
      at += 8;
      continue;
    }
    if (end - at >= 3 && detail::IsThreeByteSequence(at)) {
      do at += 3;
      while (end - at >= 3 && detail::IsThreeByteSequence(at));
      continue;
    }
    const std::size_t length = detail::DecodeUtf8(at, end).length;
    if (length == 0) return static_cast<std::size_t>(at - begin);
    at += length;
  }
  return std::nullopt;
}

}  // namespace unicode
