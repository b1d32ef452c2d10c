#include "com/ModuleLock.h"

#include <string>

namespace com {
namespace {
HINSTANCE moduleInstance = nullptr;
LONG liveReferences = 0;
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

ModuleReference::ModuleReference() noexcept { InterlockedIncrement(&liveReferences); }
ModuleReference::ModuleReference(const ModuleReference&) noexcept { InterlockedIncrement(&liveReferences); }
ModuleReference::~ModuleReference() { InterlockedDecrement(&liveReferences); }

void LockModule(bool lock) noexcept {
  if (lock) InterlockedIncrement(&liveReferences);
  else InterlockedDecrement(&liveReferences);
}

HRESULT CanUnloadNow() noexcept { return liveReferences == 0 ? S_OK : S_FALSE; }

}  // namespace com
