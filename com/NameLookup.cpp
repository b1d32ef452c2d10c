#include "com/NameLookup.h"

#include "com/ComError.h"

namespace com {

HRESULT IdsOfNames(const automation::Dispatch& target, LPOLESTR* names, UINT count, DISPID* ids) noexcept {
  if (names == nullptr || ids == nullptr) return E_POINTER;
  for (UINT i = 0; i < count; ++i)
    if (names[i] == nullptr) return E_POINTER;
  return GuardEntry([&] {
    HRESULT hr = S_OK;
    for (UINT i = 0; i < count; ++i) {
      ids[i] = i == 0 ? target.IdOfName(reinterpret_cast<const char16_t*>(names[0])) : DISPID_UNKNOWN;
      if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
  });
}

}  // namespace com
