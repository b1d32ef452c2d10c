#pragma once
// The control's message box on Windows: modal, OK only, the module's name as caption.

#include "control/PlatformServices.h"

namespace control::com {

class WindowsMessageBox final : public MessageBox {
 public:
  void Show(std::u16string_view text) override;
};

}  // namespace control::com
