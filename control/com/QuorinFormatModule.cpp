// The entry points of QuorinFormat.ocx (exported by QuorinFormat.def): the class factories of the
// control and its property page, the unload test and self-registration.
#include "com/ClassFactory.h"
#include "com/ModuleLock.h"
#include "control/Identity.h"
#include "control/com/ComControl.h"
#include "control/com/ControlRegistration.h"
#include "control/com/GuidConversion.h"
#include "control/com/PropertyPage.h"

using namespace control::com;
using namespace com;

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  ClassFactory::Creator create;
  if (clsid == ToGuid(control::identity::kControlClsid)) {
    create = [] { return ComPtr<IUnknown>::Adopt(static_cast<IDispatch*>(MakeComObject<ComControl>().Detach())); };
  } else if (clsid == ToGuid(control::identity::kPropPageClsid)) {
    create = [] { return ComPtr<IUnknown>::Adopt(MakeComObject<PropertyPage>().Detach()); };
  } else {
    return CLASS_E_CLASSNOTAVAILABLE;
  }
  return MakeComObject<ClassFactory>(std::move(create))->QueryInterface(iid, result);
}

STDAPI DllCanUnloadNow() { return CanUnloadNow(); }

STDAPI DllRegisterServer() { return RegisterControlModule(); }

STDAPI DllUnregisterServer() { return UnregisterControlModule(); }
