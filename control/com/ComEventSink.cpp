#include "control/com/ComEventSink.h"

#include "control/Identity.h"

namespace control::com {

using namespace ::com;

void ComEventSink::FinishWordStyleEvent() {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  // What a sink answers does not concern the run that fired the event.
  sink_->Invoke(identity::kFinishWordStyleEventId, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
}

}  // namespace control::com
