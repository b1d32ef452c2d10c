#pragma once
// A connected event sink of the control: FinishWordStyleEvent is IDispatch::Invoke of DISPID 1
// (a method, no arguments) on the sink the host advised.

#include "com/ComPtr.h"
#include "control/PlatformServices.h"

namespace control::com {

class ComEventSink final : public EventSink {
 public:
  explicit ComEventSink(::com::ComPtr<IDispatch> sink) : sink_(std::move(sink)) {}
  void FinishWordStyleEvent() override;

 private:
  ::com::ComPtr<IDispatch> sink_;
};

}  // namespace control::com
