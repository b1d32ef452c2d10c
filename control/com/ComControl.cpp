#include "control/com/ComControl.h"

#include <vector>

#include "com/ComError.h"
#include "com/DispatchInvoke.h"
#include "com/NameLookup.h"
#include "com/VARIANTToVariant.h"
#include "control/DispatchTable.h"
#include "control/Identity.h"
#include "control/ObjectSafety.h"
#include "control/com/ComEventSink.h"
#include "control/com/EventConnectionPoint.h"
#include "control/com/GuidConversion.h"
#include "control/com/TypeLibrary.h"

namespace control::com {

using namespace ::com;
namespace {

const GUID kDispatchInterface = ToGuid(identity::kDispatchInterfaceId);
const GUID kEventInterface = ToGuid(identity::kEventInterfaceId);
const GUID kControlClass = ToGuid(identity::kControlClsid);

}  // namespace

ComControl::ComControl()
    : controlRef_(automation::MakeDispatch<CQuorinFormatCtrl>(
          PlatformServices{&registry_, &messageBox_, &objectFactory_})),
      control_(static_cast<CQuorinFormatCtrl*>(controlRef_.Get())) {}

ComControl::~ComControl() {
  if (adviseHolder_) adviseHolder_->SendOnClose();
}

DWORD ComControl::ConnectSink(ComPtr<IDispatch> sink) {
  const auto cookie = static_cast<DWORD>(control_->ConnectSink(std::make_shared<ComEventSink>(sink)));
  sinks_.emplace(cookie, std::move(sink));
  return cookie;
}

bool ComControl::DisconnectSink(DWORD cookie) {
  if (sinks_.erase(cookie) == 0) return false;
  control_->DisconnectSink(static_cast<int>(cookie));
  return true;
}

std::vector<Connection> ComControl::Connections() const {
  std::vector<Connection> connections;
  for (const auto& [cookie, sink] : sinks_) {
    ComPtr<IUnknown> unknown = sink.TryQuery<IUnknown>(IID_IUnknown);
    connections.push_back({std::move(unknown), cookie});
  }
  return connections;
}

std::vector<Guid> ComControl::ExposedAmong(REFIID iid) {
  ComPtr<IUnknown> answer;
  if (FAILED(QueryInterface(iid, reinterpret_cast<void**>(answer.Receive())))) return {};
  return {FromGuid(iid)};
}

HRESULT STDMETHODCALLTYPE ComControl::QueryInterface(REFIID iid, void** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == kDispatchInterface)
    return Answer(static_cast<IDispatch*>(this), result);
  if (iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2)
    return Answer(static_cast<IProvideClassInfo2*>(this), result);
  if (iid == IID_IConnectionPointContainer) return Answer(static_cast<IConnectionPointContainer*>(this), result);
  if (iid == IID_IObjectSafety) return Answer(static_cast<IObjectSafety*>(this), result);
  if (iid == IID_IOleObject) return Answer(static_cast<IOleObject*>(this), result);
  if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject) return Answer(static_cast<IOleInPlaceObject*>(this), result);
  if (iid == IID_IOleControl) return Answer(static_cast<IOleControl*>(this), result);
  if (iid == IID_IViewObject || iid == IID_IViewObject2) return Answer(static_cast<IViewObject2*>(this), result);
  if (iid == IID_IPersist || iid == IID_IPersistStreamInit) return Answer(static_cast<IPersistStreamInit*>(this), result);
  if (iid == IID_IPersistPropertyBag) return Answer(static_cast<IPersistPropertyBag*>(this), result);
  if (iid == IID_IPersistStorage) return Answer(static_cast<IPersistStorage*>(this), result);
  if (iid == IID_IPersistMemory) return Answer(static_cast<IPersistMemory*>(this), result);
  if (iid == IID_ISpecifyPropertyPages) return Answer(static_cast<ISpecifyPropertyPages*>(this), result);
  return E_NOINTERFACE;
}

// IDispatch

HRESULT STDMETHODCALLTYPE ComControl::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE ComControl::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  return GuardEntry([&] {
    *info = QuorinFormatTypeInfo(kDispatchInterface, locale).Detach();
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE ComControl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  return IdsOfNames(*control_, names, count, ids);
}

// The dispatch table decides: which DISPIDs are members, their kind, their arguments' conversion.
// A document argument is the IDispatch its object answers to QueryInterface (none: an empty
// document, which the methods answer with their message).
HRESULT STDMETHODCALLTYPE ComControl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                             EXCEPINFO* excepInfo, UINT* argumentError) {
  // Hold the object for the call: a sink may release the host's last reference from the event.
  const ComPtr<IDispatch> self = ComPtr<IDispatch>::Share(this);
  const ArgumentConversion conversion = [id](std::size_t position, const VARIANT& value) {
    return IsDocumentParameter(id, position) ? AutomationObjectOf(value) : VARIANTToVariant(value);
  };
  return InvokeDispatch(*control_, {id, flags, params, result, excepInfo, argumentError, &conversion});
}

// IProvideClassInfo2

HRESULT STDMETHODCALLTYPE ComControl::GetClassInfo(ITypeInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = nullptr;
  return GuardEntry([&] {
    *info = QuorinFormatTypeInfo(kControlClass).Detach();
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE ComControl::GetGUID(DWORD kind, GUID* guid) {
  if (guid == nullptr) return E_POINTER;
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) {
    *guid = GUID_NULL;
    return E_INVALIDARG;
  }
  *guid = kEventInterface;
  return S_OK;
}

// IConnectionPointContainer

HRESULT STDMETHODCALLTYPE ComControl::EnumConnectionPoints(IEnumConnectionPoints** points) {
  if (points == nullptr) return E_POINTER;
  *points = nullptr;
  return GuardEntry([&] {
    // The one connection point, of _DQuorinFormatEvents.
    ComPtr<IConnectionPoint> events;
    const HRESULT hr = FindConnectionPoint(kEventInterface, events.Receive());
    if (FAILED(hr)) return hr;
    *points = EnumeratorOf<ConnectionPointEnumerator>({std::move(events)});
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE ComControl::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
  if (point == nullptr) return E_POINTER;
  *point = nullptr;
  if (iid != kEventInterface) return CONNECT_E_NOCONNECTION;
  return GuardEntry([&] {
    *point = MakeComObject<EventConnectionPoint>(ComPtr<ComControl>::Share(this)).Detach();
    return S_OK;
  });
}

// IObjectSafety

HRESULT STDMETHODCALLTYPE ComControl::GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) {
  const std::vector<Guid> exposed = ExposedAmong(iid);
  std::uint32_t supportedOptions = 0, enabledOptions = 0;
  const HRESULT hr = control::GetInterfaceSafetyOptions(FromGuid(iid), supported ? &supportedOptions : nullptr,
                                                        enabled ? &enabledOptions : nullptr, exposed);
  if (supported && enabled) {
    *supported = supportedOptions;
    *enabled = enabledOptions;
  }
  return hr;
}

HRESULT STDMETHODCALLTYPE ComControl::SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled) {
  const std::vector<Guid> exposed = ExposedAmong(iid);
  return control::SetInterfaceSafetyOptions(FromGuid(iid), mask, enabled, exposed);
}

// ISpecifyPropertyPages

HRESULT STDMETHODCALLTYPE ComControl::GetPages(CAUUID* pages) {
  if (pages == nullptr) return E_POINTER;
  pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
  if (pages->pElems == nullptr) {
    pages->cElems = 0;
    return E_OUTOFMEMORY;
  }
  pages->cElems = 1;
  pages->pElems[0] = ToGuid(identity::kPropPageClsid);
  return S_OK;
}

}  // namespace control::com
