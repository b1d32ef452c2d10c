#pragma once
// Automation strings at the COM boundary: an owning holder and the conversions to and from the
// core's UTF-16 text (wchar_t is 16 bits on Windows).

#include <string>
#include <string_view>
#include <utility>

#include "com/Windows.h"

namespace com {

// Owns one BSTR; move-only. NOTE: Detach hands ownership to the caller (e.g. into a VARIANT or an
// EXCEPINFO the caller frees).
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::u16string_view text);
  Bstr(Bstr&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
  Bstr& operator=(Bstr&& other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(value_); }

  BSTR Get() const noexcept { return value_; }
  BSTR Detach() noexcept { return std::exchange(value_, nullptr); }

 private:
  BSTR value_ = nullptr;
};

// A newly allocated BSTR of `text`; raises std::bad_alloc when it cannot be allocated.
BSTR AllocateBstr(std::u16string_view text);

// The text of a BSTR (embedded nulls kept; a null BSTR is the empty text).
std::u16string TextOfBstr(BSTR value);

// A null-terminated wide string as text (null reads as empty).
std::u16string TextOfWide(const wchar_t* value);

// The text as a null-terminated wide string for Win32 calls (valid while `text` lives).
inline const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

}  // namespace com
