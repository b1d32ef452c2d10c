#pragma once
// Errors across the COM boundary. Every entry point of our COM objects runs its body through
// GuardEntry, the one place where an exception becomes an HRESULT; outgoing calls that fail
// become AutomationError through ThrowIfFailed.

#include <string_view>

#include "com/Windows.h"

namespace com {

// The HRESULT of the exception being handled. An automation failure answers DISP_E_EXCEPTION with
// code, source and description in `excepInfo` when the caller gave one, else its own code; any
// other exception counts as one with E_FAIL and its message; out of memory answers E_OUTOFMEMORY.
// Call only inside a catch block.
HRESULT HresultOfCurrentException(EXCEPINFO* excepInfo) noexcept;

// Runs `body` (which returns an HRESULT) and turns whatever it throws into an HRESULT.
template <class Body>
HRESULT GuardEntry(EXCEPINFO* excepInfo, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return HresultOfCurrentException(excepInfo);
  }
}
template <class Body>
HRESULT GuardEntry(Body&& body) noexcept {
  return GuardEntry(nullptr, static_cast<Body&&>(body));
}

// Raises AutomationError(hr) with `description` when hr is a failure.
void ThrowIfFailed(HRESULT hr, std::u16string_view description);

// The name of this module without its extension ("QuorinFormat"), the source of its exceptions
// and the caption of its message boxes.
std::u16string ModuleName();

}  // namespace com
