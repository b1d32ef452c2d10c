#include "com/DispatchInvoke.h"

#include <vector>

#include "automation/AutomationError.h"
#include "automation/Variant.h"
#include "com/ComError.h"
#include "com/VARIANTToVariant.h"
#include "com/VariantToVARIANT.h"

namespace com {
namespace {

VARTYPE DirectType(const VARIANT& value) {
  if (V_VT(&value) == (VT_BYREF | VT_VARIANT)) return DirectType(*V_VARIANTREF(&value));
  return static_cast<VARTYPE>(V_VT(&value) & ~VT_BYREF);
}

bool Accepts(ParameterKind kind, const VARIANT& value) {
  const VARTYPE type = DirectType(value);
  switch (kind) {
    case ParameterKind::Text: return type == VT_BSTR;
    case ParameterKind::Object: return type == VT_DISPATCH || type == VT_UNKNOWN;
    case ParameterKind::Any: return true;
  }
  return false;
}

// The positional arguments of `params` in declaration order; `put`: the named DISPID_PROPERTYPUT
// value follows them. Refusals as HRESULT with *argumentError set where one argument is at fault.
HRESULT CheckShape(const InvokeRequest& request, bool put, const std::span<const ParameterKind>* declared) {
  const DISPPARAMS& params = *request.params;
  if (put) {
    if (params.cNamedArgs != 1 || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) return DISP_E_PARAMNOTFOUND;
  } else if (params.cNamedArgs != 0) {
    return DISP_E_NONAMEDARGS;
  }
  if (params.cArgs > 0 && params.rgvarg == nullptr) return E_INVALIDARG;
  if (declared == nullptr) return S_OK;
  if (params.cArgs != declared->size()) return DISP_E_BADPARAMCOUNT;
  for (UINT i = 0; i < params.cArgs; ++i) {
    const UINT slot = params.cArgs - 1 - i;
    if (!Accepts((*declared)[i], params.rgvarg[slot])) {
      if (request.argumentError) *request.argumentError = slot;
      return DISP_E_TYPEMISMATCH;
    }
  }
  return S_OK;
}

std::vector<automation::Variant> ArgumentsOf(const DISPPARAMS& params, bool put) {
  std::vector<automation::Variant> args;
  args.reserve(params.cArgs);
  // rgvarg: named arguments first (a put's value), then the positional ones in reverse order.
  for (UINT slot = params.cArgs; slot-- > params.cNamedArgs;)
    args.push_back(VARIANTToVariant(params.rgvarg[slot]));
  if (put) args.push_back(VARIANTToVariant(params.rgvarg[0]));
  return args;
}

// What the callee left in by-reference variants goes back to the caller's VT_BYREF|VT_VARIANT.
void WriteBack(const DISPPARAMS& params, const std::vector<automation::Variant>& args) {
  std::size_t index = 0;
  for (UINT slot = params.cArgs; slot-- > params.cNamedArgs; ++index) {
    VARIANT& original = params.rgvarg[slot];
    if (V_VT(&original) != (VT_BYREF | VT_VARIANT) || !args[index].IsReference()) continue;
    VARIANT updated;
    VariantToVARIANT(*args[index].Target(), &updated);
    VariantClear(V_VARIANTREF(&original));
    *V_VARIANTREF(&original) = updated;
  }
}

automation::Variant Call(automation::Dispatch& target, DISPID id, WORD flags, std::span<const automation::Variant> args) {
  if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) return target.Invoke(id, automation::InvokeKind::Put, args);
  if ((flags & DISPATCH_METHOD) == 0) return target.Invoke(id, automation::InvokeKind::Get, args);
  if ((flags & DISPATCH_PROPERTYGET) == 0) return target.Invoke(id, automation::InvokeKind::Method, args);
  try {
    return target.Invoke(id, automation::InvokeKind::Method, args);
  } catch (const automation::AutomationError& error) {
    if (error.Code() != automation::status::kMemberNotFound) throw;
  }
  return target.Invoke(id, automation::InvokeKind::Get, args);
}

}  // namespace

HRESULT InvokeDispatch(automation::Dispatch& target, const InvokeRequest& request,
                       const std::span<const ParameterKind>* declared) noexcept {
  if (request.result) VariantInit(request.result);
  if (request.excepInfo) *request.excepInfo = EXCEPINFO{};
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  InvokeRequest call = request;
  if (call.params == nullptr) call.params = &none;
  const bool put = (call.flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  if (const HRESULT shape = CheckShape(call, put, declared); FAILED(shape)) return shape;
  return GuardEntry(call.excepInfo, [&] {
    const std::vector<automation::Variant> args = ArgumentsOf(*call.params, put);
    const automation::Variant result = Call(target, call.id, call.flags, args);
    WriteBack(*call.params, args);
    if (call.result) VariantToVARIANT(result, call.result);
    return S_OK;
  });
}

}  // namespace com
