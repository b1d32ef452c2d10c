#pragma once
// The shape every COM object of the module shares: a reference count starting at 1, destruction
// at the last Release, and a module reference so DllCanUnloadNow sees it alive. The derived class
// answers QueryInterface.

#include <utility>

#include "com/ComPtr.h"
#include "com/ModuleLock.h"

namespace com {

template <class... Interfaces>
class ComObject : public Interfaces... {
 public:
  ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

 protected:
  virtual ~ComObject() = default;

  // Answers `iid` with `answer` (already cast to the interface asked for).
  HRESULT Answer(void* answer, void** result) {
    *result = answer;
    AddRef();
    return S_OK;
  }

 private:
  LONG references_ = 1;
  ModuleReference module_;
};

// Creates a COM object and returns the only reference to it.
template <class T, class... Args>
ComPtr<T> MakeComObject(Args&&... args) {
  return ComPtr<T>::Adopt(new T(std::forward<Args>(args)...));
}

}  // namespace com
