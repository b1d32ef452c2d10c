#include "tests/wine/client/StandInDocument.h"

namespace client {

HRESULT STDMETHODCALLTYPE StandInDocument::QueryInterface(REFIID iid, void** result) {
  *result = nullptr;
  if (iid == IID_IDispatch && secondInterface_) return document_->QueryInterface(iid, result);
  if (iid != IID_IUnknown && iid != IID_IDispatch) return E_NOINTERFACE;
  *result = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInDocument::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid,
                                                         DISPID* ids) {
  return document_->GetIDsOfNames(iid, names, count, lcid, ids);
}

HRESULT STDMETHODCALLTYPE StandInDocument::Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                                                  VARIANT* result, EXCEPINFO* excepInfo, UINT* argumentError) {
  if (secondInterface_ || id == refused_) return Refuse(excepInfo);
  return document_->Invoke(id, iid, lcid, flags, params, result, excepInfo, argumentError);
}

HRESULT StandInDocument::Refuse(EXCEPINFO* excepInfo) {
  ++refusedCalls_;
  if (excepInfo == nullptr) return kRefusalCode;
  *excepInfo = EXCEPINFO{};
  excepInfo->scode = kRefusalCode;
  excepInfo->bstrSource = SysAllocString(L"StandInDocument");
  excepInfo->bstrDescription = SysAllocString(kRefusal);
  return DISP_E_EXCEPTION;
}

}  // namespace client
