#include "automation/HostKind.h"

namespace automation {

const char* HostKindName(HostKind kind) { return kind == HostKind::Primary ? "Primary" : "Fallback"; }

Variant IntegerArgument(HostKind kind, std::int32_t value, VariantType refType) {
  if (kind == HostKind::Fallback) return Variant::I4(value);
  return Variant::ByRef(refType == VariantType::Int ? Variant::Int(value) : Variant::I4(value));
}

Variant TextArgument(HostKind kind, std::u16string value) {
  if (kind == HostKind::Fallback) return Variant::Text(std::move(value));
  return Variant::ByRef(Variant::Text(std::move(value)));
}

}  // namespace automation
