#pragma once
// The value that crosses the automation boundary. VT_I4 and VT_INT stay distinct and a
// by-reference variant stays visible, because the two host bindings differ exactly there.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "automation/DispatchRef.h"

namespace automation {

enum class VariantType { Empty, I4, Int, Float, Double, Bool, Text, Object, Reference };

class Variant {
 public:
  Variant() = default;  // empty (VT_EMPTY)

  static Variant I4(std::int32_t value);       // VT_I4
  static Variant Int(std::int32_t value);      // VT_INT
  static Variant Float(float value);           // VT_R4
  static Variant Double(double value);         // VT_R8
  static Variant Bool(bool value);             // VT_BOOL (-1 / 0)
  static Variant Text(std::u16string value);   // VT_BSTR
  static Variant Object(DispatchRef value);    // VT_DISPATCH; a null reference is allowed
  // VT_BYREF|VT_VARIANT: a reference to a variant that the callee may write through.
  // Several arguments may share one referenced variant.
  static Variant Reference(std::shared_ptr<Variant> target);
  static Variant ByRef(Variant value) { return Reference(std::make_shared<Variant>(std::move(value))); }

  VariantType Type() const noexcept { return static_cast<VariantType>(value_.index()); }
  bool IsEmpty() const noexcept { return Type() == VariantType::Empty; }
  bool IsReference() const noexcept { return Type() == VariantType::Reference; }

  // The value behind any chain of references (this variant itself when it is not one).
  const Variant& Dereferenced() const noexcept;
  // The variant a reference points to; throws when this is not a reference.
  const std::shared_ptr<Variant>& Target() const;

  // Conversions as VariantChangeType does them (references followed; numbers and numeric text
  // interchange; VT_EMPTY reads as 0 or ""). A failed conversion raises AutomationError
  // (type mismatch or overflow).
  std::int32_t ToInt32() const;
  float ToFloat() const;
  double ToDouble() const;
  bool ToBool() const;
  std::u16string ToText() const&;
  // The same, moving the text or object out when this variant is its only holder.
  std::u16string ToText() &&;
  DispatchRef ToObject() const&;
  DispatchRef ToObject() &&;
  // The text itself, shared rather than copied, when this variant (references followed) is VT_BSTR;
  // null otherwise. Copies of a text variant share one text, so a long one is held once.
  std::shared_ptr<const std::u16string> SharedText() const;
  // The text itself, read in place, when this variant (references followed) is VT_BSTR; null otherwise.
  const std::u16string* TextIf() const noexcept;

  // "VT_I4", "VT_INT", "VT_R4", "VT_R8", "VT_BOOL", "VT_BSTR", "VT_DISPATCH", "VT_EMPTY",
  // and "VT_BYREF|" before the referenced type.
  std::string TypeName() const;

  friend bool operator==(const Variant& a, const Variant& b);

 private:
  struct IntValue { std::int32_t value; friend bool operator==(IntValue, IntValue) = default; };
  using SharedString = std::shared_ptr<std::u16string>;  // never null; changed only by its only holder
  using Storage = std::variant<std::monostate, std::int32_t, IntValue, float, double, bool, SharedString,
                               DispatchRef, std::shared_ptr<Variant>>;
  explicit Variant(Storage value) : value_(std::move(value)) {}
  Storage value_;
};

}  // namespace automation
