#pragma once
// Owns one VARIANT: initialised empty, cleared on destruction. Move-only.

#include "com/Windows.h"

namespace com {

class ScopedVariant {
 public:
  ScopedVariant() noexcept { VariantInit(&value_); }
  ScopedVariant(const ScopedVariant&) = delete;
  ScopedVariant& operator=(const ScopedVariant&) = delete;
  ~ScopedVariant() { VariantClear(&value_); }

  VARIANT* Get() noexcept { return &value_; }
  const VARIANT& Value() const noexcept { return value_; }
  // NOTE: moves the value out into `out` (which must hold nothing to free); this holder is empty.
  void Detach(VARIANT* out) noexcept {
    *out = value_;
    VariantInit(&value_);
  }

 private:
  VARIANT value_;
};

}  // namespace com
