#pragma once
// Wine's atl.dll as a control container: AtlAxWinInit at construction, then the two calls a host
// uses to place a control in one of its windows and to reach it. mingw ships no ATL headers: the
// signatures are declared here from the documented interface.

#include "tests/wine/client/Library.h"

namespace client {

class AtlContainer {
 public:
  // The container of this process. atl.dll registers its window class once per process and cannot
  // be initialised again after it was unloaded, so it stays loaded from the first use on.
  static const AtlContainer& Loaded();

  AtlContainer();

  // Creates the control `name` (a ProgID, CLSID text or URL) in `window`; `container` receives
  // the host object's IUnknown.
  HRESULT CreateControl(const wchar_t* name, HWND window, IUnknown** container) const {
    return createControl_(name, window, nullptr, container);
  }
  // The IUnknown of the control hosted in `window`.
  HRESULT GetControl(HWND window, IUnknown** control) const { return getControl_(window, control); }

 private:
  Library library_;
  HRESULT(WINAPI* createControl_)(LPCOLESTR name, HWND window, IStream* stream, IUnknown** container);
  HRESULT(WINAPI* getControl_)(HWND window, IUnknown** control);
};

}  // namespace client
