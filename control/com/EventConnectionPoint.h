#pragma once
// The connection point of _DQuorinFormatEvents: Advise connects the sink's IDispatch to the
// portable control (which fires FinishWordStyleEvent to it), Unadvise disconnects it by cookie,
// EnumConnections lists the connected sinks.

#include <set>

#include "com/ComObject.h"

namespace control::com {

class ComControl;

class EventConnectionPoint final : public ::com::ComObject<IConnectionPoint> {
 public:
  explicit EventConnectionPoint(::com::ComPtr<ComControl> container) : container_(std::move(container)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** container) override;
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** connections) override;

 private:
  ::com::ComPtr<ComControl> container_;
};

}  // namespace control::com
