#include "com/DispatchBridge.h"

#include <string>

#include "automation/AutomationError.h"
#include "automation/Variant.h"
#include "com/Bstr.h"
#include "com/OutgoingArguments.h"
#include "com/ScopedVariant.h"
#include "com/VARIANTToVariant.h"

namespace com {
namespace {

WORD FlagsOf(automation::InvokeKind kind) {
  switch (kind) {
    case automation::InvokeKind::Get: return DISPATCH_PROPERTYGET;
    case automation::InvokeKind::Put: return DISPATCH_PROPERTYPUT;
    case automation::InvokeKind::Method: break;
  }
  return DISPATCH_METHOD;
}

// NOTE: frees the strings of `info` (the callee allocated them for us).
[[noreturn]] void RaiseException(HRESULT hr, EXCEPINFO& info) {
  if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
  HRESULT code = hr;
  if (FAILED(info.scode)) code = info.scode;
  else if (info.wCode != 0) code = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x200 + info.wCode);
  std::u16string source = TextOfBstr(info.bstrSource);
  std::u16string description = TextOfBstr(info.bstrDescription);
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  throw automation::AutomationError(code, std::move(source), std::move(description));
}

}  // namespace

automation::DispatchRef DispatchBridge::Wrap(IDispatch* object) {
  if (object == nullptr) return {};
  return automation::MakeDispatch<DispatchBridge>(ComPtr<IDispatch>::Share(object));
}

automation::Variant DispatchBridge::Invoke(automation::DispId id, automation::InvokeKind kind,
                                           std::span<const automation::Variant> args) {
  OutgoingArguments arguments(args);
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS params{arguments.Data(), nullptr, arguments.Count(), 0};
  if (kind == automation::InvokeKind::Put) {
    params.rgdispidNamedArgs = &putId;
    params.cNamedArgs = 1;
  }
  ScopedVariant result;
  EXCEPINFO info{};
  UINT argumentError = 0;
  const HRESULT hr = object_->Invoke(id, IID_NULL, 0, FlagsOf(kind), &params, result.Get(), &info, &argumentError);
  if (hr == DISP_E_EXCEPTION) RaiseException(hr, info);
  if (FAILED(hr)) throw automation::AutomationError(hr, u"", u"");
  arguments.WriteBack();
  return VARIANTToVariant(result.Value());
}

automation::DispId DispatchBridge::IdOfName(std::u16string_view name) const {
  std::u16string text(name);
  LPOLESTR names[] = {reinterpret_cast<LPOLESTR>(text.data())};
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(object_->GetIDsOfNames(IID_NULL, names, 1, 0, &id))) return -1;
  return id;
}

}  // namespace com
