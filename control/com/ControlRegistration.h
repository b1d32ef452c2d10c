#pragma once
// What DllRegisterServer writes and DllUnregisterServer removes: the type library from the
// module's TYPELIB 1 resource, the control class (InprocServer32 with apartment threading, ProgID,
// Control, ToolboxBitmap32, MiscStatus, TypeLib, Version) with its ProgID key, and the property
// page class. Results are the self-registration codes.

#include "com/Windows.h"

namespace control::com {

HRESULT RegisterControlModule();
HRESULT UnregisterControlModule();

}  // namespace control::com
