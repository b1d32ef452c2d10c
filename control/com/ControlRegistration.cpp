#include "control/com/ControlRegistration.h"

#include <string>
#include <vector>

#include "com/Bstr.h"
#include "com/ClassesRegistry.h"
#include "com/ComPtr.h"
#include "com/ModuleLock.h"
#include "control/Identity.h"
#include "control/com/GuidConversion.h"
#include "resources/ResourceIds.h"

namespace control::com {

using namespace ::com;
namespace {

// The system kind LoadTypeLibEx registers the module's library under: win32 or win64.
#ifdef _WIN64
constexpr SYSKIND kModuleSysKind = SYS_WIN64;
#else
constexpr SYSKIND kModuleSysKind = SYS_WIN32;
#endif

std::wstring W(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

std::wstring ClassKey(const Guid& clsid) { return L"CLSID\\" + GuidText(ToGuid(clsid)); }

std::vector<ClassesEntry> ControlEntries(const std::wstring& modulePath) {
  const std::wstring key = ClassKey(identity::kControlClsid);
  const std::wstring progId = W(identity::kControlProgId);
  const std::wstring typeName = W(identity::kControlTypeName);
  const std::wstring clsid = GuidText(ToGuid(identity::kControlClsid));
  const std::wstring version = std::to_wstring(identity::kTypeLibMajorVersion) + L"." +
                               std::to_wstring(identity::kTypeLibMinorVersion);
  return {
      {key, L"", typeName},
      {key + L"\\InprocServer32", L"", modulePath},
      {key + L"\\InprocServer32", L"ThreadingModel", W(identity::kThreadingModel)},
      {key + L"\\ProgID", L"", progId},
      {key + L"\\Control", L"", L"", true},
      {key + L"\\ToolboxBitmap32", L"", modulePath + L", " + std::to_wstring(IDB_QUORINFORMAT)},
      {key + L"\\MiscStatus", L"", L"0"},
      {key + L"\\MiscStatus\\1", L"", std::to_wstring(identity::kMiscStatus)},
      {key + L"\\TypeLib", L"", GuidText(ToGuid(identity::kTypeLibId))},
      {key + L"\\Version", L"", version},
      {progId, L"", typeName},
      {progId + L"\\CLSID", L"", clsid},
  };
}

std::vector<ClassesEntry> PropertyPageEntries(const std::wstring& modulePath) {
  const std::wstring key = ClassKey(identity::kPropPageClsid);
  return {
      {key, L"", W(identity::kPropPageTypeName)},
      {key + L"\\InprocServer32", L"", modulePath},
  };
}

}  // namespace

HRESULT RegisterControlModule() {
  const std::wstring path = ModulePath();
  ComPtr<ITypeLib> library;
  if (FAILED(LoadTypeLibEx(path.c_str(), REGKIND_REGISTER, library.Receive()))) return SELFREG_E_TYPELIB;
  if (!WriteClassesEntries(ControlEntries(path)) || !WriteClassesEntries(PropertyPageEntries(path)))
    return SELFREG_E_CLASS;
  return S_OK;
}

HRESULT UnregisterControlModule() {
  if (FAILED(UnRegisterTypeLib(ToGuid(identity::kTypeLibId), identity::kTypeLibMajorVersion,
                               identity::kTypeLibMinorVersion, 0, kModuleSysKind)))
    return SELFREG_E_TYPELIB;
  const std::wstring keys[] = {ClassKey(identity::kControlClsid), W(identity::kControlProgId),
                               ClassKey(identity::kPropPageClsid)};
  if (!DeleteClassesKeys(keys)) return SELFREG_E_CLASS;
  return S_OK;
}

}  // namespace control::com
