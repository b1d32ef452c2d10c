#pragma once
// The incoming half of the calling convention, shared by every IDispatch of the module: DISPPARAMS
// (reversed, a put's value named DISPID_PROPERTYPUT) into arguments in declaration order, the call
// of the portable Invoke, by-reference values written back, the result into the caller's VARIANT
// and failures through GuardEntry (DISP_E_EXCEPTION with EXCEPINFO).

#include <span>

#include "automation/Dispatch.h"
#include "com/Windows.h"

namespace com {

// What a member's declaration demands of its arguments; a call that breaks it is refused before
// the object is reached.
enum class ParameterKind { Text, Object, Any };

struct InvokeRequest {
  DISPID id;
  WORD flags;
  DISPPARAMS* params;
  VARIANT* result;
  EXCEPINFO* excepInfo;
  UINT* argumentError;
};

// `declared`: when given, the exact parameter list the member takes (count checked:
// DISP_E_BADPARAMCOUNT; a Text parameter takes only a string and an Object parameter only an
// object or null object: DISP_E_TYPEMISMATCH, with the position in *argumentError).
// DISPATCH_METHOD|DISPATCH_PROPERTYGET (a script's call whose result is used) is invoked as a
// method and, where the object has no such method, as a property read.
HRESULT InvokeDispatch(automation::Dispatch& target, const InvokeRequest& request,
                       const std::span<const ParameterKind>* declared = nullptr) noexcept;

}  // namespace com
