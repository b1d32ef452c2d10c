#pragma once
// A real IDispatch (the word processor's objects) as the portable automation::Dispatch: arguments
// reversed into DISPPARAMS, a put's value as the named argument DISPID_PROPERTYPUT, locale 0,
// by-reference arguments written back, and a refusal raised as AutomationError with the
// server's EXCEPINFO (code, source, description) or else its HRESULT.

#include "automation/Dispatch.h"
#include "automation/DispatchRef.h"
#include "com/ComPtr.h"

namespace com {

class DispatchBridge : public automation::Dispatch {
 public:
  explicit DispatchBridge(ComPtr<IDispatch> object) : object_(std::move(object)) {}

  // The bridge of `object` (null gives an empty reference).
  static automation::DispatchRef Wrap(IDispatch* object);

  automation::Variant Invoke(automation::DispId id, automation::InvokeKind kind,
                             std::span<const automation::Variant> args) override;
  std::u16string TypeName() const override { return u"IDispatch"; }
  automation::DispId IdOfName(std::u16string_view name) const override;

  IDispatch* Object() const noexcept { return object_.Get(); }

 private:
  ComPtr<IDispatch> object_;
};

}  // namespace com
