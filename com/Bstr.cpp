#include "com/Bstr.h"

#include <new>

namespace com {

Bstr::Bstr(std::u16string_view text) : value_(AllocateBstr(text)) {}

BSTR AllocateBstr(std::u16string_view text) {
  BSTR value = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
  if (value == nullptr) throw std::bad_alloc();
  return value;
}

std::u16string TextOfBstr(BSTR value) {
  if (value == nullptr) return {};
  return std::u16string(reinterpret_cast<const char16_t*>(value), SysStringLen(value));
}

std::u16string TextOfWide(const wchar_t* value) {
  if (value == nullptr) return {};
  return std::u16string(reinterpret_cast<const char16_t*>(value));
}

}  // namespace com
