#pragma once
// Decoding one UTF-8 sequence, shared by the well-formedness check and the conversion so that both
// agree on every input; and the eight-bytes-at-a-time test that lets both skip runs of ASCII.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace unicode::detail {

// Whether the eight bytes at `at` are all ASCII; the caller guarantees that eight bytes are there.
inline bool EightAreAscii(const unsigned char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return (word & 0x8080808080808080ull) == 0;
}

inline bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Whether the three bytes at `at` are a well-formed three-byte sequence (most of Chinese text);
// the caller guarantees that three bytes are there.
inline bool IsThreeByteSequence(const unsigned char* at) {
  if ((at[0] & 0xF0) != 0xE0 || ((at[1] ^ 0x80) | (at[2] ^ 0x80)) >= 0x40) return false;
  return at[0] == 0xE0 ? at[1] >= 0xA0 : at[0] != 0xED || at[1] <= 0x9F;  // overlong; surrogates
}

// The code point of a well-formed three-byte sequence.
inline char16_t ThreeByteCodePoint(const unsigned char* at) {
  return static_cast<char16_t>(((at[0] & 0x0Fu) << 12) | ((at[1] & 0x3Fu) << 6) | (at[2] & 0x3Fu));
}

struct Utf8Sequence {
  std::size_t length;  // 0: the bytes at the start do not begin a well-formed sequence
  char32_t code_point;
};

// The well-formed sequence at `at` (before `end`, which is after `at`). Overlong forms,
// surrogates, values above U+10FFFF and sequences cut short are malformed.
inline Utf8Sequence DecodeUtf8(const unsigned char* at, const unsigned char* end) {
  const unsigned char lead = at[0];
  if (lead < 0x80) return {1, lead};
  const std::size_t available = static_cast<std::size_t>(end - at);
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (available < 3 || !IsThreeByteSequence(at)) return {0, 0};
    return {3, ThreeByteCodePoint(at)};
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (available < 2 || !IsContinuation(at[1])) return {0, 0};
    return {2, (char32_t{lead & 0x1Fu} << 6) | (at[1] & 0x3Fu)};
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (available < 4 || !IsContinuation(at[1]) || !IsContinuation(at[2]) || !IsContinuation(at[3])) return {0, 0};
    const char32_t c = (char32_t{lead & 0x07u} << 18) | (char32_t{at[1] & 0x3Fu} << 12) |
                       (char32_t{at[2] & 0x3Fu} << 6) | (at[3] & 0x3Fu);
    if (c < 0x10000 || c > 0x10FFFF) return {0, 0};
    return {4, c};
  }
  return {0, 0};
}

}  // namespace unicode::detail
