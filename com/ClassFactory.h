#pragma once
// The class factory of one COM class: CreateInstance makes a new object through `create` and
// answers the interface asked for; no aggregation.

#include <functional>

#include "com/ComObject.h"

namespace com {

class ClassFactory final : public ComObject<IClassFactory> {
 public:
  // `create` returns a new object (one reference, which the factory releases).
  using Creator = std::function<ComPtr<IUnknown>()>;
  explicit ClassFactory(Creator create) : create_(std::move(create)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** result) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

 private:
  Creator create_;
};

}  // namespace com
