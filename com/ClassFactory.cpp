#include "com/ClassFactory.h"

#include "com/ComError.h"

namespace com {

HRESULT STDMETHODCALLTYPE ClassFactory::QueryInterface(REFIID iid, void** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  if (iid == IID_IUnknown || iid == IID_IClassFactory) return Answer(static_cast<IClassFactory*>(this), result);
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  return GuardEntry([&] {
    const ComPtr<IUnknown> object = create_();
    return object->QueryInterface(iid, result);
  });
}

HRESULT STDMETHODCALLTYPE ClassFactory::LockServer(BOOL lock) {
  LockModule(lock != FALSE);
  return S_OK;
}

}  // namespace com
