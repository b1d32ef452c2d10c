#pragma once
// The incoming half of the calling convention, shared by every IDispatch we implement: DISPPARAMS
// (reversed, a put's value named DISPID_PROPERTYPUT) into arguments in declaration order, the call
// of the portable Invoke, by-reference values written back and the result into the caller's
// VARIANT.
//
// The form of the call comes from the flags; DISPATCH_METHOD|DISPATCH_PROPERTYGET (a script's call
// whose result it uses) takes the member's declared kind (Dispatch::KindOf), never a second try in
// the other form. Answers: a malformed DISPPARAMS E_INVALIDARG (named arguments without their
// DISPIDs, more named than given, arguments without their array) or DISP_E_NONAMEDARGS /
// DISP_E_PARAMNOTFOUND; an argument that does not convert, or a DispatchRefusal of the object, its
// own status with the argument's slot in *argumentError; any other failure DISP_E_EXCEPTION with
// EXCEPINFO (GuardEntry).

#include <cstddef>
#include <functional>

#include "automation/Dispatch.h"
#include "automation/Variant.h"
#include "com/Windows.h"

namespace com {

// How the argument at `position` (in declaration order) becomes a Variant; raises AutomationError
// when it does not convert.
using ArgumentConversion = std::function<automation::Variant(std::size_t position, const VARIANT& value)>;

struct InvokeRequest {
  DISPID id;
  WORD flags;
  DISPPARAMS* params;
  VARIANT* result;
  EXCEPINFO* excepInfo;
  UINT* argumentError;
  // Null: every argument converts by VARIANTToVariant.
  const ArgumentConversion* conversion = nullptr;
};

HRESULT InvokeDispatch(automation::Dispatch& target, const InvokeRequest& request) noexcept;

}  // namespace com
