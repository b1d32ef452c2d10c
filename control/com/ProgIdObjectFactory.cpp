#include "control/com/ProgIdObjectFactory.h"

#include <string>

#include "com/Bstr.h"
#include "com/ComError.h"
#include "com/ComPtr.h"
#include "com/DispatchBridge.h"

namespace control::com {

using namespace ::com;

automation::AutomationObject ProgIdObjectFactory::Create(std::u16string_view progId) {
  const std::u16string name(progId);
  CLSID clsid{};
  const bool isClassId = !name.empty() && name.front() == u'{';
  ThrowIfFailed(isClassId ? CLSIDFromString(const_cast<LPOLESTR>(Wide(name)), &clsid) : CLSIDFromProgID(Wide(name), &clsid),
                u"unknown class " + name);
  ComPtr<IUnknown> instance;
  HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IUnknown, reinterpret_cast<void**>(instance.Receive()));
  if (hr == E_INVALIDARG)
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER & ~CLSCTX_REMOTE_SERVER, IID_IUnknown,
                          reinterpret_cast<void**>(instance.Receive()));
  ThrowIfFailed(hr, u"cannot create " + name);
  ThrowIfFailed(OleRun(instance.Get()), u"cannot run " + name);
  ComPtr<IDispatch> object = instance.TryQuery<IDispatch>(IID_IDispatch);
  if (!object) ThrowIfFailed(E_NOINTERFACE, name + u" has no IDispatch");
  return automation::AutomationObject(DispatchBridge::Wrap(object.Get()));
}

}  // namespace control::com
