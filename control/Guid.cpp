#include "control/Guid.h"

namespace control {

namespace {

void AppendHex(std::u16string& out, std::uint32_t value, int digits, bool upperCase) {
  const char16_t* alphabet = upperCase ? u"0123456789ABCDEF" : u"0123456789abcdef";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(alphabet[(value >> shift) & 0xF]);
}

}  // namespace

std::u16string Guid::Format(GuidFormat form) const {
  std::u16string text;
  if (form.braces) text.push_back(u'{');
  AppendHex(text, data1, 8, form.upperCase);
  text.push_back(u'-');
  AppendHex(text, data2, 4, form.upperCase);
  text.push_back(u'-');
  AppendHex(text, data3, 4, form.upperCase);
  text.push_back(u'-');
  for (std::size_t i = 0; i < data4.size(); ++i) {
    if (i == 2) text.push_back(u'-');
    AppendHex(text, data4[i], 2, form.upperCase);
  }
  if (form.braces) text.push_back(u'}');
  return text;
}

}  // namespace control
