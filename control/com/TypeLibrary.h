#pragma once
// QuorinFormatLib: from the registry (version 1.0) for the locale asked for (the registry's
// library of that language, else of its primary language, else the neutral one), or, where it is
// not registered, from the module's own TYPELIB 1 resource.

#include "com/ComPtr.h"

namespace control::com {

// The type library; raises AutomationError when neither source has it.
::com::ComPtr<ITypeLib> QuorinFormatTypeLib(LCID locale = LOCALE_NEUTRAL);

// The type information of `guid` in it (the coclass, _DQuorinFormat, _DQuorinFormatEvents).
::com::ComPtr<ITypeInfo> QuorinFormatTypeInfo(REFGUID guid, LCID locale = LOCALE_NEUTRAL);

}  // namespace control::com
