#include "com/VARIANTToVariant.h"

#include <optional>
#include <string>

#include "automation/AutomationError.h"
#include "com/Bstr.h"
#include "com/ComError.h"
#include "com/DispatchAdapter.h"
#include "com/DispatchBridge.h"
#include "com/ScopedVariant.h"
#include "unicode/Utf.h"

namespace com {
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

// What `object` answers to QueryInterface for IDispatch: its automation interface, or null.
ComPtr<IDispatch> AutomationInterfaceOf(IUnknown* object) {
  ComPtr<IDispatch> answer;
  if (object == nullptr || FAILED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(answer.Receive()))))
    return {};
  return answer;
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
      const ComPtr<IDispatch> object = AutomationInterfaceOf(V_UNKNOWN(&value));
      if (!object) throw automation::AutomationError(DISP_E_TYPEMISMATCH, u"", u"object has no IDispatch");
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

// A reference to a typed value (VT_BYREF|VT_I4, ...), read as that value.
Variant FromTypedReference(const VARIANT& value) {
  ScopedVariant owner;
  ThrowIfFailed(VariantCopyInd(owner.Get(), const_cast<VARIANT*>(&value)), u"cannot read a by-reference argument");
  return FromDirect(owner.Value());
}

// The object a VT_DISPATCH or VT_UNKNOWN holds, directly or by one level of reference (null when
// the object pointer is); nothing for any other value and for a reference that refers to nothing.
std::optional<IUnknown*> HeldObject(const VARIANT& value) {
  switch (V_VT(&value)) {
    case VT_DISPATCH: return V_DISPATCH(&value);
    case VT_UNKNOWN: return V_UNKNOWN(&value);
    case VT_BYREF | VT_DISPATCH:
      if (V_DISPATCHREF(&value) == nullptr) return std::nullopt;
      return *V_DISPATCHREF(&value);
    case VT_BYREF | VT_UNKNOWN:
      if (V_UNKNOWNREF(&value) == nullptr) return std::nullopt;
      return *V_UNKNOWNREF(&value);
    case VT_BYREF | VT_VARIANT: {
      const VARIANT* referenced = V_VARIANTREF(&value);
      if (referenced != nullptr && V_VT(referenced) == VT_DISPATCH) return V_DISPATCH(referenced);
      if (referenced != nullptr && V_VT(referenced) == VT_UNKNOWN) return V_UNKNOWN(referenced);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace

Variant AutomationObjectOf(const VARIANT& value) {
  const std::optional<IUnknown*> held = HeldObject(value);
  if (!held) return VARIANTToVariant(value);
  const ComPtr<IDispatch> object = AutomationInterfaceOf(*held);
  return Variant::Object(object ? ObjectOf(object.Get()) : automation::DispatchRef{});
}

Variant VARIANTToVariant(const VARIANT& value) {
  if ((V_VT(&value) & VT_BYREF) == 0) return FromDirect(value);
  if (V_BYREF(&value) == nullptr)
    throw automation::AutomationError(E_POINTER, u"", u"a by-reference value refers to nothing");
  if (V_VT(&value) != (VT_BYREF | VT_VARIANT)) return Variant::ByRef(FromTypedReference(value));
  const VARIANT* referenced = V_VARIANTREF(&value);
  if ((V_VT(referenced) & VT_BYREF) != 0)
    throw automation::AutomationError(DISP_E_TYPEMISMATCH, u"", u"a by-reference variant refers to another reference");
  return Variant::ByRef(FromDirect(*referenced));
}

}  // namespace com
