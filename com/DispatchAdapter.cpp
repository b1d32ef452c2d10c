#include "com/DispatchAdapter.h"

#include <set>

#include "com/DispatchInvoke.h"
#include "com/NameLookup.h"

namespace com {
namespace {

// The adapters alive in this module, so that an object coming back from a caller is recognised
// as ours (and only ours: every module has its own set).
std::set<const IDispatch*>& LiveAdapters() {
  static std::set<const IDispatch*> adapters;
  return adapters;
}

}  // namespace

DispatchAdapter::DispatchAdapter(automation::DispatchRef object) : object_(std::move(object)) {
  LiveAdapters().insert(this);
}

DispatchAdapter::~DispatchAdapter() { LiveAdapters().erase(this); }

IDispatch* DispatchAdapter::Wrap(const automation::DispatchRef& object) {
  if (object.Empty()) return nullptr;
  return MakeComObject<DispatchAdapter>(object).Detach();
}

automation::DispatchRef DispatchAdapter::Unwrap(IDispatch* object) {
  if (LiveAdapters().count(object) == 0) return {};
  return static_cast<DispatchAdapter*>(object)->object_;
}

HRESULT STDMETHODCALLTYPE DispatchAdapter::QueryInterface(REFIID iid, void** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  if (iid == IID_IUnknown || iid == IID_IDispatch) return Answer(static_cast<IDispatch*>(this), result);
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE DispatchAdapter::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE DispatchAdapter::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE DispatchAdapter::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return IdsOfNames(*object_.Get(), names, count, ids);
}

HRESULT STDMETHODCALLTYPE DispatchAdapter::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                                  VARIANT* result, EXCEPINFO* excepInfo, UINT* argumentError) {
  return InvokeDispatch(*object_.Get(), {id, flags, params, result, excepInfo, argumentError});
}

}  // namespace com
