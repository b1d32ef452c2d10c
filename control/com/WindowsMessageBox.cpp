#include "control/com/WindowsMessageBox.h"

#include <string>

#include "com/Bstr.h"
#include "com/ComError.h"
#include "com/Windows.h"

namespace control::com {

using namespace ::com;

void WindowsMessageBox::Show(std::u16string_view text) {
  const std::u16string message(text);
  const std::u16string caption = ModuleName();
  MessageBoxW(owner_, Wide(message), Wide(caption), MB_OK);
}

}  // namespace control::com
