#include "automation/AutomationObject.h"

namespace automation {

Variant AutomationObject::Invoke(DispId id, InvokeKind kind, std::vector<Variant> args) const {
  if (Empty()) return {};
  // Keep the object alive for the call even if the callee drops the last other reference.
  DispatchRef keep = object_;
  return keep->Invoke(id, kind, args);
}

void AutomationObject::Put(DispId id, Variant value) const {
  std::vector<Variant> args;
  args.push_back(std::move(value));
  Invoke(id, InvokeKind::Put, std::move(args));
}

}  // namespace automation
