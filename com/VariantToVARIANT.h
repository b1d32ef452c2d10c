#pragma once
// The outgoing converter: the core's automation::Variant as a VARIANT for a COM caller or server.
// The kinds map back one to one; a DispatchBridge hands out the IDispatch it wraps, any other
// Dispatch is wrapped in a DispatchAdapter. A reference is written as its referenced value
// (OutgoingArguments passes by-reference arguments).

#include "automation/Variant.h"
#include "com/Windows.h"

namespace com {

// Writes `value` into `out`, which must hold nothing to free (it is initialised first).
void VariantToVARIANT(const automation::Variant& value, VARIANT* out);

}  // namespace com
