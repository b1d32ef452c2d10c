#pragma once
// VARIANT <-> automation::Variant at the COM boundary.
//
// In: VT_I4, VT_INT, VT_R4, VT_R8, VT_BOOL, VT_BSTR, VT_DISPATCH (a null pointer is an empty
// object) keep their kind; VT_EMPTY, VT_NULL and VT_ERROR (an omitted argument) read as empty; the
// other integer kinds become VT_I4 and VT_CY, VT_DATE, VT_DECIMAL VT_R8 (as VariantChangeType
// does); VT_UNKNOWN is asked for IDispatch; a by-reference value is a reference to a copy of it.
// An object of this module's own adapters comes back as the Dispatch it adapts; any other
// IDispatch is wrapped as a DispatchBridge. Anything else raises AutomationError
// (DISP_E_BADVARTYPE or DISP_E_TYPEMISMATCH).
//
// Out: the kinds map back one to one; a reference becomes VT_BYREF|VT_VARIANT (see
// ReferenceArguments); a DispatchBridge hands out the IDispatch it wraps, any other Dispatch is
// wrapped in a DispatchAdapter.

#include <memory>
#include <span>
#include <vector>

#include "automation/Variant.h"
#include "control/com/Windows.h"

namespace control::com {

automation::Variant FromVariant(const VARIANT& value);

// Writes `value` into `out`, which must be empty (VariantInit) or hold nothing to free. A
// reference is written as its referenced value (use ReferenceArguments for by-ref arguments).
void ToVariant(const automation::Variant& value, VARIANT* out);

// Outgoing arguments in DISPPARAMS order (reversed), owning every VARIANT they hold. A reference
// argument becomes VT_BYREF|VT_VARIANT pointing at a VARIANT of its own (shared by arguments that
// share one referenced variant); WriteBack copies what the callee left there into the referenced
// automation::Variant.
class OutgoingArguments {
 public:
  // `args` in declaration order (a put's value last).
  explicit OutgoingArguments(std::span<const automation::Variant> args);
  OutgoingArguments(const OutgoingArguments&) = delete;
  OutgoingArguments& operator=(const OutgoingArguments&) = delete;
  ~OutgoingArguments();

  VARIANT* Data() { return values_.empty() ? nullptr : values_.data(); }
  UINT Count() const { return static_cast<UINT>(values_.size()); }
  void WriteBack();

 private:
  void Fill(std::span<const automation::Variant> args);
  void Clear() noexcept;
  std::vector<VARIANT> values_;  // reversed
  struct Referenced {
    std::shared_ptr<automation::Variant> target;
    std::unique_ptr<VARIANT> storage;
  };
  std::vector<Referenced> referenced_;
};

}  // namespace control::com
