#include "control/com/EventConnectionPoint.h"

#include "com/ComError.h"
#include "control/Identity.h"
#include "control/com/ComControl.h"
#include "control/com/GuidConversion.h"

namespace control::com {

using namespace ::com;

HRESULT STDMETHODCALLTYPE EventConnectionPoint::QueryInterface(REFIID iid, void** result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  if (iid == IID_IUnknown || iid == IID_IConnectionPoint) return Answer(static_cast<IConnectionPoint*>(this), result);
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::GetConnectionInterface(IID* iid) {
  if (iid == nullptr) return E_POINTER;
  *iid = ToGuid(identity::kEventInterfaceId);
  return S_OK;
}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  if (container == nullptr) return E_POINTER;
  *container = static_cast<IConnectionPointContainer*>(container_.Get());
  (*container)->AddRef();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (cookie) *cookie = 0;
  if (sink == nullptr || cookie == nullptr) return E_POINTER;
  const ComPtr<IUnknown> unknown = ComPtr<IUnknown>::Share(sink);
  // A sink answers the event interface or at least IDispatch.
  ComPtr<IDispatch> dispatch = unknown.TryQuery<IDispatch>(ToGuid(identity::kEventInterfaceId));
  if (!dispatch) dispatch = unknown.TryQuery<IDispatch>(IID_IDispatch);
  if (!dispatch) return CONNECT_E_CANNOTCONNECT;
  return GuardEntry([&] {
    *cookie = container_->ConnectSink(dispatch);
    return S_OK;
  });
}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::Unadvise(DWORD cookie) {
  return container_->DisconnectSink(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT STDMETHODCALLTYPE EventConnectionPoint::EnumConnections(IEnumConnections** connections) {
  if (connections == nullptr) return E_POINTER;
  *connections = nullptr;
  return GuardEntry([&] {
    *connections = EnumeratorOf<ConnectionEnumerator>(container_->Connections());
    return S_OK;
  });
}

}  // namespace control::com
