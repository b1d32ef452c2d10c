#include "com/DispatchInvoke.h"

#include <vector>

#include "automation/DispatchRefusal.h"
#include "automation/Variant.h"
#include "com/ComError.h"
#include "com/VARIANTToVariant.h"
#include "com/VariantToVARIANT.h"

namespace com {
namespace {

using automation::InvokeKind;

bool IsPut(WORD flags) { return (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0; }

// The shape of `params` before any of it is read.
HRESULT CheckShape(const DISPPARAMS& params, bool put) {
  if (params.cNamedArgs > params.cArgs) return E_INVALIDARG;
  if (params.cNamedArgs > 0 && params.rgdispidNamedArgs == nullptr) return E_INVALIDARG;
  if (params.cArgs > 0 && params.rgvarg == nullptr) return E_INVALIDARG;
  if (put) {
    if (params.cNamedArgs != 1 || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) return DISP_E_PARAMNOTFOUND;
  } else if (params.cNamedArgs != 0) {
    return DISP_E_NONAMEDARGS;
  }
  return S_OK;
}

InvokeKind FormOf(const automation::Dispatch& target, DISPID id, WORD flags) {
  if (IsPut(flags)) return InvokeKind::Put;
  const bool method = (flags & DISPATCH_METHOD) != 0, get = (flags & DISPATCH_PROPERTYGET) != 0;
  if (method && get) return target.KindOf(id) == InvokeKind::Get ? InvokeKind::Get : InvokeKind::Method;
  return method ? InvokeKind::Method : InvokeKind::Get;
}

// The slot of rgvarg that holds the argument at `position` in declaration order: positional
// arguments are reversed, and a put's value (the last) is slot 0.
UINT SlotOf(const DISPPARAMS& params, int position) { return params.cArgs - 1 - static_cast<UINT>(position); }

// The arguments in declaration order; one that does not convert is refused with its position.
std::vector<automation::Variant> ArgumentsOf(const DISPPARAMS& params, bool put, const ArgumentConversion* conversion) {
  std::vector<automation::Variant> args;
  args.reserve(params.cArgs);
  auto convert = [&](UINT slot) {
    try {
      const VARIANT& value = params.rgvarg[slot];
      args.push_back(conversion ? (*conversion)(args.size(), value) : VARIANTToVariant(value));
    } catch (const automation::AutomationError& error) {
      throw automation::DispatchRefusal(error.Code(), error.Description(), static_cast<int>(args.size()));
    }
  };
  // rgvarg: named arguments first (a put's value), then the positional ones in reverse order.
  for (UINT slot = params.cArgs; slot-- > params.cNamedArgs;) convert(slot);
  if (put) convert(0);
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

}  // namespace

HRESULT InvokeDispatch(automation::Dispatch& target, const InvokeRequest& request) noexcept {
  if (request.result) VariantInit(request.result);
  if (request.excepInfo) *request.excepInfo = EXCEPINFO{};
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  const DISPPARAMS& params = request.params ? *request.params : none;
  const bool put = IsPut(request.flags);
  if (const HRESULT shape = CheckShape(params, put); FAILED(shape)) return shape;
  return GuardEntry(request.excepInfo, [&] {
    try {
      const std::vector<automation::Variant> args = ArgumentsOf(params, put, request.conversion);
      const automation::Variant result = target.Invoke(request.id, FormOf(target, request.id, request.flags), args);
      WriteBack(params, args);
      if (request.result) VariantToVARIANT(result, request.result);
      return S_OK;
    } catch (const automation::DispatchRefusal& refusal) {
      if (request.argumentError && refusal.Argument() >= 0 && static_cast<UINT>(refusal.Argument()) < params.cArgs)
        *request.argumentError = SlotOf(params, refusal.Argument());
      return static_cast<HRESULT>(refusal.Code());
    }
  });
}

}  // namespace com
