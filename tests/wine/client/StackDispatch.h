#pragma once
// The shape of the client's own COM objects: an IDispatch without type information that lives on
// the test's stack. Release never destroys it, so a test can check that the control gave back
// every reference it took. The derived class answers QueryInterface, GetIDsOfNames and Invoke.

#include "com/Windows.h"

namespace client {

class StackDispatch : public IDispatch {
 public:
  StackDispatch(const StackDispatch&) = delete;
  StackDispatch& operator=(const StackDispatch&) = delete;

  LONG References() const { return references_; }

  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--references_); }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    *info = nullptr;
    return E_NOTIMPL;
  }

 protected:
  StackDispatch() = default;
  ~StackDispatch() = default;

 private:
  LONG references_ = 0;
};

}  // namespace client
