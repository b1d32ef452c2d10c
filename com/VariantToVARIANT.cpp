#include "com/VariantToVARIANT.h"

#include "com/Bstr.h"
#include "com/DispatchAdapter.h"
#include "com/DispatchBridge.h"

namespace com {

void VariantToVARIANT(const automation::Variant& value, VARIANT* out) {
  VariantInit(out);
  const automation::Variant& v = value.Dereferenced();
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

}  // namespace com
