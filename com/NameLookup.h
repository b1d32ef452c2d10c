#pragma once
// IDispatch::GetIDsOfNames over the portable Dispatch::IdOfName, shared by every IDispatch we
// implement. Only member names: our members take no named arguments, so a second and later name
// is unknown.

#include "automation/Dispatch.h"
#include "com/Windows.h"

namespace com {

// E_POINTER for a null array or a null name (nothing is written then); DISP_E_UNKNOWNNAME when a
// name is unknown (its DISPID is DISPID_UNKNOWN); else S_OK.
HRESULT IdsOfNames(const automation::Dispatch& target, LPOLESTR* names, UINT count, DISPID* ids) noexcept;

}  // namespace com
