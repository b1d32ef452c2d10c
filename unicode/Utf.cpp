#include "unicode/Utf.h"

#include "unicode/Utf8Sequence.h"

namespace unicode {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

char16_t* AppendUtf16(char16_t* out, char32_t c) {
  if (c >= 0x10000) {
    c -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  } else {
    *out++ = static_cast<char16_t>(c);
  }
  return out;
}

char* AppendUtf8(char* out, char32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Collects code units in a small buffer written through a pointer, and appends them to the
// string a buffer at a time: appending them one by one would check and update the string for
// each, and sizing the string for the longest outcome up front would touch memory never used.
template <class String>
class UnitWriter {
 public:
  using Unit = typename String::value_type;
  static constexpr std::size_t kMostPerStep = 8;  // units one step of a conversion writes at most

  explicit UnitWriter(String& out) : out_(out) {}
  Unit* Start() { return buffer_; }
  // Where the next step writes, with room for kMostPerStep units.
  Unit* MakeRoom(Unit* next) {
    if (next <= buffer_ + kSize - kMostPerStep) return next;
    Finish(next);
    return buffer_;
  }
  void Finish(Unit* next) { out_.append(buffer_, static_cast<std::size_t>(next - buffer_)); }

 private:
  static constexpr std::size_t kSize = 256;
  String& out_;
  Unit buffer_[kSize];
};

// Whether the four units at `at` are all ASCII; the caller guarantees that four units are there.
bool FourAreAscii(const char16_t* at) { return ((at[0] | at[1] | at[2] | at[3]) & 0xFF80) == 0; }

}  // namespace

std::u16string FromUtf8(std::string_view text) {
  std::u16string result;
  result.reserve(text.size());
  UnitWriter writer(result);
  char16_t* out = writer.Start();
  const auto* at = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = at + text.size();
  while (at < end) {
    out = writer.MakeRoom(out);
    if (*at < 0x80 && end - at >= 8 && detail::EightAreAscii(at)) {
      for (int k = 0; k < 8; ++k) out[k] = at[k];
      out += 8;
      at += 8;
      continue;
    }
    if (end - at >= 3 && detail::IsThreeByteSequence(at)) {
      *out++ = detail::ThreeByteCodePoint(at);
      at += 3;
      continue;
    }
    const detail::Utf8Sequence sequence = detail::DecodeUtf8(at, end);
    if (sequence.length == 0) {
      *out++ = kReplacement;  // one for each byte that begins no sequence
      ++at;
    } else {
      out = AppendUtf16(out, sequence.code_point);
      at += sequence.length;
    }
  }
  writer.Finish(out);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size() * 3);
  UnitWriter writer(result);
  char* out = writer.Start();
  const char16_t* at = text.data();
  const char16_t* end = at + text.size();
  while (at < end) {
    out = writer.MakeRoom(out);
    if (*at < 0x80 && end - at >= 4 && FourAreAscii(at)) {
      for (int k = 0; k < 4; ++k) out[k] = static_cast<char>(at[k]);
      out += 4;
      at += 4;
      continue;
    }
    char32_t c = *at++;
    if (c >= 0x800 && !IsSurrogate(c)) {  // three bytes: most of Chinese text
      *out++ = static_cast<char>(0xE0 | (c >> 12));
      *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (c & 0x3F));
      continue;
    }
    if (IsHighSurrogate(c) && at < end && IsLowSurrogate(*at)) {
      c = 0x10000 + ((c - 0xD800) << 10) + (*at++ - 0xDC00);
    } else if (IsSurrogate(c)) {
      c = kReplacement;
    }
    out = AppendUtf8(out, c);
  }
  writer.Finish(out);
  return result;
}

bool HasUtf16ByteOrderMark(std::string_view bytes) { return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"); }

std::string Utf8OfMarkedUtf16(std::string_view bytes) {
  const bool littleEndian = bytes.starts_with("\xFF\xFE");
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second));
  }
  return ToUtf8(units);
}

}  // namespace unicode
