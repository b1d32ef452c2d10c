#pragma once
// QuorinFormat.ocx loaded by LoadLibrary from the path registered for the control's class, with
// its two class-object entry points.

#include "tests/wine/client/Library.h"

namespace client {

class ControlModule {
 public:
  ControlModule();

  HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** result) const { return getClassObject_(clsid, iid, result); }
  HRESULT CanUnloadNow() const { return canUnloadNow_(); }

 private:
  Library library_;
  HRESULT(STDAPICALLTYPE* getClassObject_)(REFCLSID, REFIID, void**);
  HRESULT(STDAPICALLTYPE* canUnloadNow_)();
};

}  // namespace client
