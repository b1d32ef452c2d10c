#pragma once
// A failure that ended one of the control's methods, as the host receives it.

#include <exception>
#include <string_view>

#include "automation/AutomationError.h"

namespace control {

// An AutomationError whose description is the cause's own. It differs from the refusals of the
// dispatch entry (unknown member, wrong kind, wrong argument count, type mismatch), which are
// DispatchRefusals raised before any method runs: the Windows shell reports a MethodFailure as an
// exception of the call (DISP_E_EXCEPTION with the description), a refusal as its code.
class MethodFailure : public automation::AutomationError {
 public:
  using AutomationError::AutomationError;
};

// Inside a catch block: raises the exception being handled as a MethodFailure whose source is the
// module's name, followed by the failing step when one is named ("QuorinFormat: SetPageLayout";
// VBScript shows it as Err.Source). An AutomationError keeps its code and description;
// params::InvalidArgument gives E_INVALIDARG and its message; any other std::exception E_FAIL and
// its what(). A MethodFailure passes unchanged, so the innermost named step is the one reported.
[[noreturn]] void RethrowAsMethodFailure(std::u16string_view step = {});

// Runs `body`, one step of a method; what it raises leaves as a MethodFailure naming `step`.
template <class Body>
decltype(auto) RunStep(std::u16string_view step, Body&& body) {
  try {
    return body();
  } catch (const std::exception&) {
    RethrowAsMethodFailure(step);
  }
}

}  // namespace control
