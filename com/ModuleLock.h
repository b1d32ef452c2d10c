#pragma once
// The module's count of live COM objects and server locks, which DllCanUnloadNow answers from,
// and the module's instance handle (set by DllMain).

#include <string>

#include "com/Windows.h"

namespace com {

void SetModuleInstance(HINSTANCE instance) noexcept;
HINSTANCE ModuleInstance() noexcept;
// The full path of this module's file.
std::wstring ModulePath();

// Every COM object of the module holds one of these for its lifetime.
class ModuleReference {
 public:
  ModuleReference() noexcept;
  ModuleReference(const ModuleReference&) noexcept;
  ModuleReference& operator=(const ModuleReference&) = default;
  ~ModuleReference();
};

// IClassFactory::LockServer: a lock is counted; an unlock undoes one lock, and without one held
// does nothing.
void LockModule(bool lock) noexcept;

// S_OK when no object is alive and no lock is held, else S_FALSE.
HRESULT CanUnloadNow() noexcept;

}  // namespace com
