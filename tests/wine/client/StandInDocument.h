#pragma once
// An object a host passes where the control expects a document, standing in front of a real one:
//   Forwarding: its IDispatch forwards every call to the document except those of one DISPID,
//     which it refuses with an exception (kRefusal);
//   SecondInterface: a second dispatch interface of the document, as objects with several dual
//     interfaces have: QueryInterface for IDispatch answers the document itself, while calls on
//     this interface are refused and counted.
// It lives on the test's stack (StackDispatch).

#include "com/ComPtr.h"
#include "tests/wine/client/StackDispatch.h"

namespace client {

class StandInDocument final : public StackDispatch {
 public:
  // What a refused call leaves in EXCEPINFO.
  static constexpr SCODE kRefusalCode = E_ACCESSDENIED;
  static constexpr wchar_t kRefusal[] = L"refused by the stand-in document";

  static StandInDocument Forwarding(IDispatch* document, DISPID refused) { return {document, refused, false}; }
  static StandInDocument SecondInterface(IDispatch* document) { return {document, DISPID_UNKNOWN, true}; }

  int RefusedCalls() const { return refusedCalls_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* excepInfo, UINT* argumentError) override;

 private:
  StandInDocument(IDispatch* document, DISPID refused, bool secondInterface)
      : document_(com::ComPtr<IDispatch>::Share(document)), refused_(refused), secondInterface_(secondInterface) {}
  HRESULT Refuse(EXCEPINFO* excepInfo);

  com::ComPtr<IDispatch> document_;
  DISPID refused_;
  bool secondInterface_;
  int refusedCalls_ = 0;
};

}  // namespace client
