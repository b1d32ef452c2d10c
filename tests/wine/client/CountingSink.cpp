#include "tests/wine/client/CountingSink.h"

#include "tests/wine/client/Identities.h"

namespace client {

CountingSink::CountingSink(Answers answers) : answers_(answers) {}

HRESULT STDMETHODCALLTYPE CountingSink::QueryInterface(REFIID iid, void** result) {
  *result = nullptr;
  const bool answered = iid == IID_IUnknown ||
                        (iid == IID_IDispatch && answers_ != Answers::UnknownOnly) ||
                        (iid == ParseGuid(kEventIid) && answers_ == Answers::EventInterface);
  if (!answered) return E_NOINTERFACE;
  *result = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CountingSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE CountingSink::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*,
                                               EXCEPINFO*, UINT*) {
  if (id != 1) return DISP_E_MEMBERNOTFOUND;
  ++finished_;
  lastArgumentCount_ = params ? params->cArgs : 0;
  lastFlags_ = flags;
  if (onFinished_) onFinished_();
  return S_OK;
}

}  // namespace client
