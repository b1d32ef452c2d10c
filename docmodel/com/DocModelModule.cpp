// The entry points of QuorinDocModel.dll, docmodel's in-process COM server for the Wine tests:
// one class, the script application, registered as "QuorinDocModel.Application".
#include <string>

#include "com/ClassFactory.h"
#include "com/ClassesRegistry.h"
#include "com/DispatchAdapter.h"
#include "com/ModuleLock.h"
#include "hosting/ScriptApplication.h"

using namespace com;

namespace {

// {6A0F3B52-8C1D-4E27-9B64-5D13C7E2A9F0}
const CLSID kApplicationClsid = {0x6a0f3b52, 0x8c1d, 0x4e27, {0x9b, 0x64, 0x5d, 0x13, 0xc7, 0xe2, 0xa9, 0xf0}};
const wchar_t kProgId[] = L"QuorinDocModel.Application";

std::wstring ClassKey() { return L"CLSID\\" + GuidText(kApplicationClsid); }

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* result) {
  if (result == nullptr) return E_POINTER;
  *result = nullptr;
  if (clsid != kApplicationClsid) return CLASS_E_CLASSNOTAVAILABLE;
  auto create = [] { return ComPtr<IUnknown>::Adopt(DispatchAdapter::Wrap(hosting::ScriptApplication::Instance())); };
  return MakeComObject<ClassFactory>(create)->QueryInterface(iid, result);
}

STDAPI DllCanUnloadNow() { return CanUnloadNow(); }

STDAPI DllRegisterServer() {
  const std::wstring key = ClassKey();
  const ClassesEntry entries[] = {
      {key, L"", L"QuorinDocModel Application"},
      {key + L"\\InprocServer32", L"", ModulePath()},
      {key + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
      {key + L"\\ProgID", L"", kProgId},
      {kProgId, L"", L"QuorinDocModel Application"},
      {std::wstring(kProgId) + L"\\CLSID", L"", GuidText(kApplicationClsid)},
  };
  return WriteClassesEntries(entries) ? S_OK : SELFREG_E_CLASS;
}

STDAPI DllUnregisterServer() {
  const std::wstring keys[] = {ClassKey(), kProgId};
  return DeleteClassesKeys(keys) ? S_OK : SELFREG_E_CLASS;
}
