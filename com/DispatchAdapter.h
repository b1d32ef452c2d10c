#pragma once
// A portable automation::Dispatch as a real IDispatch (objects this module hands to COM callers,
// e.g. docmodel's objects to a script). GetIDsOfNames asks the object's IdOfName (IdsOfNames);
// Invoke goes through InvokeDispatch. No type information.

#include "automation/DispatchRef.h"
#include "com/ComObject.h"

namespace com {

class DispatchAdapter final : public ComObject<IDispatch> {
 public:
  explicit DispatchAdapter(automation::DispatchRef object);

  // The adapter of `object`, a new reference (null for an empty object).
  static IDispatch* Wrap(const automation::DispatchRef& object);
  // The Dispatch behind `object` when it is one of this module's adapters, else empty.
  static automation::DispatchRef Unwrap(IDispatch* object);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* excepInfo, UINT* argumentError) override;

 private:
  ~DispatchAdapter() override;
  automation::DispatchRef object_;
};

}  // namespace com
