#include "com/ModuleLock.h"

#include <string>

namespace com {
namespace {
HINSTANCE moduleInstance = nullptr;
LONG liveObjects = 0;
LONG serverLocks = 0;
}  // namespace

void SetModuleInstance(HINSTANCE instance) noexcept { moduleInstance = instance; }
HINSTANCE ModuleInstance() noexcept { return moduleInstance; }

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(moduleInstance, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

ModuleReference::ModuleReference() noexcept { InterlockedIncrement(&liveObjects); }
ModuleReference::ModuleReference(const ModuleReference&) noexcept { InterlockedIncrement(&liveObjects); }
ModuleReference::~ModuleReference() { InterlockedDecrement(&liveObjects); }

void LockModule(bool lock) noexcept {
  if (lock) {
    InterlockedIncrement(&serverLocks);
    return;
  }
  // An unlock without its lock changes nothing: the count never drops below zero.
  for (LONG held = serverLocks; held > 0;) {
    const LONG seen = InterlockedCompareExchange(&serverLocks, held - 1, held);
    if (seen == held) return;
    held = seen;
  }
}

HRESULT CanUnloadNow() noexcept { return liveObjects == 0 && serverLocks == 0 ? S_OK : S_FALSE; }

}  // namespace com
