#include "control/com/TypeLibrary.h"

#include "com/ComError.h"
#include "com/ModuleLock.h"
#include "control/Identity.h"
#include "control/com/GuidConversion.h"

namespace control::com {

using namespace ::com;

ComPtr<ITypeLib> QuorinFormatTypeLib(LCID locale) {
  // Not cached here: oleaut32 keeps loaded libraries itself, and a reference held in a static
  // would be released while the process tears the runtime down.
  ComPtr<ITypeLib> library;
  const GUID id = ToGuid(identity::kTypeLibId);
  HRESULT hr = LoadRegTypeLib(id, identity::kTypeLibMajorVersion, identity::kTypeLibMinorVersion, locale, library.Receive());
  if (FAILED(hr)) hr = LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library.Receive());
  ThrowIfFailed(hr, u"cannot load the type library QuorinFormatLib");
  return library;
}

ComPtr<ITypeInfo> QuorinFormatTypeInfo(REFGUID guid, LCID locale) {
  ComPtr<ITypeInfo> info;
  ThrowIfFailed(QuorinFormatTypeLib(locale)->GetTypeInfoOfGuid(guid, info.Receive()), u"type information not found");
  return info;
}

}  // namespace control::com
