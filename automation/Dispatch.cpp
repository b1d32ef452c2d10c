#include "automation/Dispatch.h"

#include <atomic>

namespace automation {
namespace {
std::atomic<long> liveObjects = 0;  // the tool's batch jobs and the service make objects on several threads
}

const char* InvokeKindName(InvokeKind kind) {
  switch (kind) {
    case InvokeKind::Method: return "method";
    case InvokeKind::Get: return "get";
    case InvokeKind::Put: return "put";
  }
  return "?";
}

Dispatch::Dispatch() { ++liveObjects; }

Dispatch::~Dispatch() { --liveObjects; }

void Dispatch::Release() noexcept {
  if (--references_ == 0) delete this;
}

DispId Dispatch::IdOfName(std::u16string_view) const { return -1; }

InvokeKind Dispatch::KindOf(DispId) const { return InvokeKind::Method; }

long Dispatch::LiveObjects() noexcept { return liveObjects; }

}  // namespace automation
