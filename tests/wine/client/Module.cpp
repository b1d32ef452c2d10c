#include "tests/wine/client/Module.h"

#include <stdexcept>

#include "tests/wine/client/Identities.h"

namespace client {
namespace {

std::wstring RegisteredModulePath() {
  const std::wstring key = std::wstring(L"CLSID\\") + kControlClsid + L"\\InprocServer32";
  wchar_t path[MAX_PATH] = {};
  DWORD size = sizeof path;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, path, &size) != ERROR_SUCCESS)
    throw std::runtime_error("the control's class has no InprocServer32 path: is the module registered?");
  return path;
}

}  // namespace

ControlModule::ControlModule()
    : library_(RegisteredModulePath()),
      getClassObject_(library_.Entry<decltype(getClassObject_)>("DllGetClassObject")),
      canUnloadNow_(library_.Entry<decltype(canUnloadNow_)>("DllCanUnloadNow")) {}

}  // namespace client
