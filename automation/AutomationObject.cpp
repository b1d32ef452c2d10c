#include "automation/AutomationObject.h"

namespace automation {

Variant AutomationObject::Invoke(DispId id, InvokeKind kind, std::span<const Variant> args) const {
  if (Empty()) return {};
  // Keep the object alive for the call even if the callee drops the last other reference.
  DispatchRef keep = object_;
  return keep->Invoke(id, kind, args);
}

}  // namespace automation
