#pragma once
// QuorinFormatLib: from the registry (version 1.0), or, where it is not
// registered, from the module's own TYPELIB 1 resource.

#include "com/ComPtr.h"

namespace control::com {

// The type library; raises AutomationError when neither source has it.
::com::ComPtr<ITypeLib> QuorinFormatTypeLib();

// The type information of `guid` in it (the coclass, _DQuorinFormat, _DQuorinFormatEvents).
::com::ComPtr<ITypeInfo> QuorinFormatTypeInfo(REFGUID guid);

}  // namespace control::com
