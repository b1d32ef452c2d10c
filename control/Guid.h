#pragma once
// A class or interface identifier in portable form (the fields of a Windows GUID), parsed from and
// formatted to its registry text "{5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A61}". The Windows shell
// converts it to a real GUID field by field.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace control {

// How Format writes a Guid: with or without the braces, in upper or lower case.
struct GuidFormat {
  bool braces = true;
  bool upperCase = true;
};

struct Guid {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::array<std::uint8_t, 8> data4{};

  // Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without the surrounding braces, hex
  // digits in either case. Raises std::invalid_argument naming the fault. Usable in constant
  // expressions, where a malformed literal fails the build.
  static constexpr Guid Parse(std::u16string_view text);

  // Registry form by default: "{5C3E7A10-6B2D-4F81-9E4A-2D7C0B8F3A61}".
  std::u16string Format(GuidFormat form = {}) const;

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

namespace guid_detail {

constexpr int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The value of the `digits` hex digits at `pos`.
constexpr std::uint32_t ReadHex(std::u16string_view text, std::size_t pos, std::size_t digits) {
  std::uint32_t value = 0;
  for (std::size_t i = pos; i < pos + digits; ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0) throw std::invalid_argument("identifier has a non-hexadecimal digit");
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

}  // namespace guid_detail

constexpr Guid Guid::Parse(std::u16string_view text) {
  if (text.size() == 38) {
    if (text.front() != u'{' || text.back() != u'}') throw std::invalid_argument("identifier has unbalanced braces");
    text = text.substr(1, 36);
  }
  if (text.size() != 36) throw std::invalid_argument("identifier must have 32 hexadecimal digits in five groups");
  for (std::size_t dash : {8u, 13u, 18u, 23u}) {
    if (text[dash] != u'-') throw std::invalid_argument("identifier groups must be separated by '-'");
  }
  Guid guid;
  guid.data1 = guid_detail::ReadHex(text, 0, 8);
  guid.data2 = static_cast<std::uint16_t>(guid_detail::ReadHex(text, 9, 4));
  guid.data3 = static_cast<std::uint16_t>(guid_detail::ReadHex(text, 14, 4));
  constexpr std::size_t kBytePositions[8] = {19, 21, 24, 26, 28, 30, 32, 34};
  for (std::size_t i = 0; i < 8; ++i) {
    guid.data4[i] = static_cast<std::uint8_t>(guid_detail::ReadHex(text, kBytePositions[i], 2));
  }
  return guid;
}

}  // namespace control
