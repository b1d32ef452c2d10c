#include "control/com/VariantConversion.h"

#include <algorithm>

#include "automation/AutomationError.h"
#include "control/com/Bstr.h"
#include "control/com/ComError.h"
#include "control/com/DispatchAdapter.h"
#include "control/com/DispatchBridge.h"
#include "control/com/ScopedVariant.h"
#include "unicode/Utf.h"

namespace control::com {
namespace {

using automation::Variant;

[[noreturn]] void Unsupported(VARTYPE type) {
  throw automation::AutomationError(DISP_E_BADVARTYPE, u"",
                                    unicode::FromUtf8("unsupported variant type " + std::to_string(type)));
}

// A value of another integer or decimal kind, changed as VariantChangeType changes it.
VARIANT Changed(const VARIANT& value, VARTYPE to) {
  VARIANT changed;
  VariantInit(&changed);
  ThrowIfFailed(VariantChangeType(&changed, const_cast<VARIANT*>(&value), 0, to), u"cannot convert argument");
  return changed;
}

automation::DispatchRef ObjectOf(IDispatch* object) {
  if (object == nullptr) return {};
  if (auto own = DispatchAdapter::Unwrap(object); !own.Empty()) return own;
  return DispatchBridge::Wrap(object);
}

Variant FromDirect(const VARIANT& value) {
  switch (V_VT(&value)) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_ERROR: return Variant();
    case VT_I4: return Variant::I4(V_I4(&value));
    case VT_INT: return Variant::Int(V_INT(&value));
    case VT_R4: return Variant::Float(V_R4(&value));
    case VT_R8: return Variant::Double(V_R8(&value));
    case VT_BOOL: return Variant::Bool(V_BOOL(&value) != VARIANT_FALSE);
    case VT_BSTR: return Variant::Text(TextOfBstr(V_BSTR(&value)));
    case VT_DISPATCH: return Variant::Object(ObjectOf(V_DISPATCH(&value)));
    case VT_UNKNOWN: {
      if (V_UNKNOWN(&value) == nullptr) return Variant::Object({});
      ComPtr<IDispatch> object;
      if (FAILED(V_UNKNOWN(&value)->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(object.Receive()))))
        throw automation::AutomationError(DISP_E_TYPEMISMATCH, u"", u"object has no IDispatch");
      return Variant::Object(ObjectOf(object.Get()));
    }
    case VT_I1:
    case VT_I2:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UINT: {
      const VARIANT changed = Changed(value, VT_I4);
      return Variant::I4(V_I4(&changed));
    }
    case VT_CY:
    case VT_DATE:
    case VT_DECIMAL: {
      const VARIANT changed = Changed(value, VT_R8);
      return Variant::Double(V_R8(&changed));
    }
    default: Unsupported(V_VT(&value));
  }
}

}  // namespace

Variant FromVariant(const VARIANT& value) {
  if ((V_VT(&value) & VT_BYREF) == 0) return FromDirect(value);
  if (V_VT(&value) == (VT_BYREF | VT_VARIANT)) return Variant::ByRef(FromVariant(*V_VARIANTREF(&value)));
  // A reference to a typed value: read it as that value, held by reference.
  ScopedVariant owner;
  ThrowIfFailed(VariantCopyInd(owner.Get(), const_cast<VARIANT*>(&value)), u"cannot read a by-reference argument");
  return Variant::ByRef(FromDirect(owner.Value()));
}

void ToVariant(const Variant& value, VARIANT* out) {
  VariantInit(out);
  const Variant& v = value.Dereferenced();
  switch (v.Type()) {
    case automation::VariantType::Empty: return;
    case automation::VariantType::I4:
      V_VT(out) = VT_I4;
      V_I4(out) = v.ToInt32();
      return;
    case automation::VariantType::Int:
      V_VT(out) = VT_INT;
      V_INT(out) = v.ToInt32();
      return;
    case automation::VariantType::Float:
      V_VT(out) = VT_R4;
      V_R4(out) = v.ToFloat();
      return;
    case automation::VariantType::Double:
      V_VT(out) = VT_R8;
      V_R8(out) = v.ToDouble();
      return;
    case automation::VariantType::Bool:
      V_VT(out) = VT_BOOL;
      V_BOOL(out) = v.ToBool() ? VARIANT_TRUE : VARIANT_FALSE;
      return;
    case automation::VariantType::Text:
      V_BSTR(out) = AllocateBstr(v.ToText());
      V_VT(out) = VT_BSTR;
      return;
    case automation::VariantType::Object: {
      const automation::DispatchRef object = v.ToObject();
      V_VT(out) = VT_DISPATCH;
      if (auto* bridge = dynamic_cast<DispatchBridge*>(object.Get())) {
        V_DISPATCH(out) = bridge->Object();
        V_DISPATCH(out)->AddRef();
      } else {
        V_DISPATCH(out) = DispatchAdapter::Wrap(object);
      }
      return;
    }
    case automation::VariantType::Reference: break;  // Dereferenced() never is one
  }
}

OutgoingArguments::OutgoingArguments(std::span<const Variant> args) {
  values_.resize(args.size());
  for (VARIANT& value : values_) VariantInit(&value);
  try {
    Fill(args);
  } catch (...) {
    Clear();
    throw;
  }
}

void OutgoingArguments::Fill(std::span<const Variant> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    VARIANT& slot = values_[args.size() - 1 - i];
    const Variant& arg = args[i];
    if (!arg.IsReference()) {
      ToVariant(arg, &slot);
      continue;
    }
    const auto& target = arg.Target();
    auto shared = std::find_if(referenced_.begin(), referenced_.end(),
                               [&](const Referenced& r) { return r.target == target; });
    if (shared == referenced_.end()) {
      auto storage = std::make_unique<VARIANT>();
      ToVariant(*target, storage.get());
      referenced_.push_back({target, std::move(storage)});
      shared = referenced_.end() - 1;
    }
    V_VT(&slot) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&slot) = shared->storage.get();
  }
}

OutgoingArguments::~OutgoingArguments() { Clear(); }

void OutgoingArguments::Clear() noexcept {
  for (VARIANT& value : values_) {
    if (V_VT(&value) != (VT_BYREF | VT_VARIANT)) VariantClear(&value);
  }
  for (Referenced& r : referenced_) VariantClear(r.storage.get());
}

void OutgoingArguments::WriteBack() {
  for (Referenced& r : referenced_) *r.target = FromVariant(*r.storage);
}

}  // namespace control::com
