#include "com/ComError.h"

#include <new>
#include <string>

#include "automation/AutomationError.h"
#include "com/Bstr.h"
#include "com/ModuleLock.h"
#include "unicode/Utf.h"

namespace com {
namespace {

HRESULT Report(EXCEPINFO* excepInfo, HRESULT code, std::u16string_view source, std::u16string_view description) {
  if (excepInfo == nullptr) return code;
  *excepInfo = EXCEPINFO{};
  excepInfo->scode = code;
  excepInfo->bstrSource = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(source.data()),
                                            static_cast<UINT>(source.size()));
  excepInfo->bstrDescription = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(description.data()),
                                                 static_cast<UINT>(description.size()));
  return DISP_E_EXCEPTION;
}

}  // namespace

HRESULT HresultOfCurrentException(EXCEPINFO* excepInfo) noexcept {
  try {
    throw;
  } catch (const automation::AutomationError& error) {
    const std::u16string source = error.Source().empty() ? ModuleName() : error.Source();
    const std::u16string description =
        error.Description().empty() ? unicode::FromUtf8(error.what()) : error.Description();
    return Report(excepInfo, error.Code(), source, description);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (const std::exception& error) {
    return Report(excepInfo, E_FAIL, ModuleName(), unicode::FromUtf8(error.what()));
  } catch (...) {
    return E_UNEXPECTED;
  }
}

void ThrowIfFailed(HRESULT hr, std::u16string_view description) {
  if (FAILED(hr)) throw automation::AutomationError(hr, u"", std::u16string(description));
}

std::u16string ModuleName() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(ModuleInstance(), path, MAX_PATH);
  std::u16string name = TextOfWide(path);
  if (const auto slash = name.find_last_of(u"\\/"); slash != std::u16string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.rfind(u'.'); dot != std::u16string::npos) name.erase(dot);
  return name;
}

}  // namespace com
