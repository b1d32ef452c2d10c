#include "automation/Variant.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "automation/AutomationError.h"
#include "unicode/Utf.h"

namespace automation {
namespace {

[[noreturn]] void Mismatch(const Variant& from, const char* to) {
  throw AutomationError(status::kTypeMismatch, u"Variant",
                        unicode::FromUtf8("cannot convert " + from.TypeName() + " to " + to));
}

// Numeric text as VariantChangeType reads it: optional blanks, a C-locale number, optional blanks.
bool ParseNumber(const std::u16string& text, double& result) {
  std::string ascii;
  for (char16_t c : text) {
    if (c > 0x7F) return false;
    ascii.push_back(static_cast<char>(c));
  }
  const auto first = ascii.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const auto last = ascii.find_last_not_of(" \t");
  const char* begin = ascii.data() + first;
  const char* end = ascii.data() + last + 1;
  if (*begin == '+') ++begin;
  const auto [ptr, error] = std::from_chars(begin, end, result);
  return error == std::errc() && ptr == end;
}

std::int32_t RoundToInt32(double value, const Variant& from) {
  const double rounded = std::nearbyint(value);  // banker's rounding in the default mode
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
    throw AutomationError(status::kOverflow, u"Variant",
                          unicode::FromUtf8("value of " + from.TypeName() + " does not fit a 32-bit integer"));
  return static_cast<std::int32_t>(rounded);
}

std::u16string NumberText(double value) {
  char text[32];
  const auto [ptr, error] = std::to_chars(text, text + sizeof text, value);
  return unicode::FromUtf8(std::string_view(text, error == std::errc() ? ptr - text : 0));
}

}  // namespace

Variant Variant::I4(std::int32_t value) { return Variant(Storage(std::in_place_index<1>, value)); }
Variant Variant::Int(std::int32_t value) { return Variant(Storage(std::in_place_index<2>, IntValue{value})); }
Variant Variant::Float(float value) { return Variant(Storage(std::in_place_index<3>, value)); }
Variant Variant::Double(double value) { return Variant(Storage(std::in_place_index<4>, value)); }
Variant Variant::Bool(bool value) { return Variant(Storage(std::in_place_index<5>, value)); }
Variant Variant::Text(std::u16string value) {
  return Variant(Storage(std::in_place_index<6>, std::make_shared<std::u16string>(std::move(value))));
}
Variant Variant::Object(DispatchRef value) { return Variant(Storage(std::in_place_index<7>, std::move(value))); }
Variant Variant::Reference(std::shared_ptr<Variant> target) {
  if (!target) target = std::make_shared<Variant>();
  return Variant(Storage(std::in_place_index<8>, std::move(target)));
}

const Variant& Variant::Dereferenced() const noexcept {
  const Variant* current = this;
  while (current->IsReference()) current = std::get<8>(current->value_).get();
  return *current;
}

const std::shared_ptr<Variant>& Variant::Target() const {
  if (!IsReference()) Mismatch(*this, "a reference");
  return std::get<8>(value_);
}

double Variant::ToDouble() const {
  const Variant& v = Dereferenced();
  switch (v.Type()) {
    case VariantType::Empty: return 0.0;
    case VariantType::I4: return std::get<1>(v.value_);
    case VariantType::Int: return std::get<2>(v.value_).value;
    case VariantType::Float: return std::get<3>(v.value_);
    case VariantType::Double: return std::get<4>(v.value_);
    case VariantType::Bool: return std::get<5>(v.value_) ? -1.0 : 0.0;
    case VariantType::Text: {
      double result = 0;
      if (ParseNumber(*std::get<6>(v.value_), result)) return result;
      break;
    }
    default: break;
  }
  Mismatch(v, "VT_R8");
}

std::int32_t Variant::ToInt32() const {
  const Variant& v = Dereferenced();
  switch (v.Type()) {
    case VariantType::I4: return std::get<1>(v.value_);
    case VariantType::Int: return std::get<2>(v.value_).value;
    case VariantType::Object:
    case VariantType::Reference: Mismatch(v, "VT_I4");
    default: return RoundToInt32(v.ToDouble(), v);
  }
}

float Variant::ToFloat() const {
  const Variant& v = Dereferenced();
  if (v.Type() == VariantType::Float) return std::get<3>(v.value_);
  const double value = v.ToDouble();
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
    throw AutomationError(status::kOverflow, u"Variant", u"value does not fit a 32-bit float");
  return static_cast<float>(value);
}

bool Variant::ToBool() const {
  const Variant& v = Dereferenced();
  if (v.Type() == VariantType::Bool) return std::get<5>(v.value_);
  if (v.Type() == VariantType::Text) {
    const auto& text = *std::get<6>(v.value_);
    if (text == u"True" || text == u"true") return true;
    if (text == u"False" || text == u"false") return false;
  }
  return v.ToDouble() != 0.0;
}

std::u16string Variant::ToText() && {
  if (Type() == VariantType::Text && std::get<6>(value_).use_count() == 1) return std::move(*std::get<6>(value_));
  return ToText();
}

std::u16string Variant::ToText() const& {
  const Variant& v = Dereferenced();
  switch (v.Type()) {
    case VariantType::Empty: return {};
    case VariantType::Text: return *std::get<6>(v.value_);
    case VariantType::I4:
    case VariantType::Int: return unicode::FromUtf8(std::to_string(v.ToInt32()));
    case VariantType::Bool: return std::get<5>(v.value_) ? u"-1" : u"0";
    case VariantType::Float: return NumberText(std::get<3>(v.value_));
    case VariantType::Double: return NumberText(std::get<4>(v.value_));
    default: break;
  }
  Mismatch(v, "VT_BSTR");
}

DispatchRef Variant::ToObject() const& {
  const Variant& v = Dereferenced();
  if (v.Type() != VariantType::Object) Mismatch(v, "VT_DISPATCH");
  return std::get<7>(v.value_);
}

DispatchRef Variant::ToObject() && {
  if (Type() == VariantType::Object) return std::move(std::get<7>(value_));
  return ToObject();
}

std::string Variant::TypeName() const {
  switch (Type()) {
    case VariantType::Empty: return "VT_EMPTY";
    case VariantType::I4: return "VT_I4";
    case VariantType::Int: return "VT_INT";
    case VariantType::Float: return "VT_R4";
    case VariantType::Double: return "VT_R8";
    case VariantType::Bool: return "VT_BOOL";
    case VariantType::Text: return "VT_BSTR";
    case VariantType::Object: return "VT_DISPATCH";
    case VariantType::Reference: return "VT_BYREF|" + std::get<8>(value_)->TypeName();
  }
  return "?";
}

const std::u16string* Variant::TextIf() const noexcept {
  const Variant& v = Dereferenced();
  return v.Type() == VariantType::Text ? std::get<6>(v.value_).get() : nullptr;
}

std::shared_ptr<const std::u16string> Variant::SharedText() const {
  const Variant& v = Dereferenced();
  return v.Type() == VariantType::Text ? std::get<6>(v.value_) : nullptr;
}

bool operator==(const Variant& a, const Variant& b) {
  if (a.IsReference() && b.IsReference()) return *std::get<8>(a.value_) == *std::get<8>(b.value_);
  if (a.Type() == VariantType::Text && b.Type() == VariantType::Text) return *std::get<6>(a.value_) == *std::get<6>(b.value_);
  return a.value_ == b.value_;
}

}  // namespace automation
