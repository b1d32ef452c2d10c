#pragma once
// The control's message box on Windows: modal, OK only, the module's name as caption, owned by the
// control's window while it has one (the box then disables the window of the page or application
// that holds the control), else by nothing.

#include "com/Windows.h"
#include "control/PlatformServices.h"

namespace control::com {

class WindowsMessageBox final : public MessageBox {
 public:
  void Show(std::u16string_view text) override;
  // The window that owns the boxes from now on; null: none.
  void OwnBy(HWND owner) { owner_ = owner; }

 private:
  HWND owner_ = nullptr;
};

}  // namespace control::com
