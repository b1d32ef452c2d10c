#pragma once
// The incoming converter: a VARIANT a COM caller or server hands us as the core's
// automation::Variant.
//
// VT_I4, VT_INT, VT_R4, VT_R8, VT_BOOL, VT_BSTR, VT_DISPATCH (a null pointer is an empty object)
// keep their kind; VT_EMPTY, VT_NULL and VT_ERROR (an omitted argument) read as empty; the other
// integer kinds become VT_I4 and VT_CY, VT_DATE, VT_DECIMAL VT_R8 (as VariantChangeType does);
// VT_UNKNOWN is asked for IDispatch. A by-reference value is a reference to a copy of it; one
// level of indirection is followed, as OLE does: a VT_BYREF|VT_VARIANT that refers to another
// by-reference value raises DISP_E_TYPEMISMATCH (such chains may be cycles), a null reference
// E_POINTER. An object of this module's own adapters comes back as the Dispatch it adapts; any
// other IDispatch is wrapped as a DispatchBridge. Anything else raises AutomationError
// (DISP_E_BADVARTYPE or DISP_E_TYPEMISMATCH).

#include "automation/Variant.h"
#include "com/Windows.h"

namespace com {

automation::Variant VARIANTToVariant(const VARIANT& value);

// An argument that is to be an automation object (a caller's document): a VT_DISPATCH or
// VT_UNKNOWN, directly or by reference, is asked for its IDispatch by QueryInterface and that
// answer is the object, so an interface passed as VT_DISPATCH is never used as it came. An object
// that refuses IDispatch, or a null one, is an empty object (raises nothing). Any other value
// converts as VARIANTToVariant converts it.
automation::Variant AutomationObjectOf(const VARIANT& value);

}  // namespace com
