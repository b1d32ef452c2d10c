#pragma once
// The binding of one formatting run, and the argument conventions in which the bindings differ.

#include <cstdint>
#include <string>

#include "automation/Variant.h"

namespace automation {

// Primary: the document's property DISPID 1 is the application; optional arguments travel as
// references to variants. Fallback: Document.Application; plain typed arguments.
enum class HostKind { Primary, Fallback };

const char* HostKindName(HostKind kind);  // "Primary" / "Fallback"

// An integer argument in the binding's convention: Primary a reference to a variant of `refType`
// (VT_I4 unless a call says VT_INT), Fallback a plain 32-bit integer (VT_I4).
Variant IntegerArgument(HostKind kind, std::int32_t value, VariantType refType = VariantType::I4);

// A text argument: Primary a reference to a VT_BSTR variant, Fallback a plain VT_BSTR.
Variant TextArgument(HostKind kind, std::u16string value);

}  // namespace automation
