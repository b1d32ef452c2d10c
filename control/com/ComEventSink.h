#pragma once
// A connected event sink of the control: FinishWordStyleEvent is IDispatch::Invoke of DISPID 1
// (a method, no arguments) on the sink the host advised.

#include "control/PlatformServices.h"
#include "control/com/ComPtr.h"

namespace control::com {

class ComEventSink final : public EventSink {
 public:
  explicit ComEventSink(ComPtr<IDispatch> sink) : sink_(std::move(sink)) {}
  void FinishWordStyleEvent() override;

 private:
  ComPtr<IDispatch> sink_;
};

}  // namespace control::com
