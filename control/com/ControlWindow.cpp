#include "control/com/ControlWindow.h"

#include <string>
#include <utility>

#include "automation/AutomationError.h"
#include "com/ModuleLock.h"

namespace control::com {
namespace {

const wchar_t kWindowClass[] = L"QuorinFormatControl";

[[noreturn]] void RaiseLastError(std::u16string description) {
  const DWORD error = GetLastError();
  throw automation::AutomationError(error != 0 ? HRESULT_FROM_WIN32(error) : E_FAIL, u"", std::move(description));
}

// The window has nothing of its own to do: the system's default procedure (which lives outside
// this module, so no window message can reach code of an unloaded module) answers everything.
void RegisterWindowClass() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = ::com::ModuleInstance();
  windowClass.lpszClassName = kWindowClass;
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    RaiseLastError(u"cannot register the control's window class");
  }
}

}  // namespace

ControlWindow::ControlWindow(HWND parent, const RECT& position) {
  RegisterWindowClass();
  window_ = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_CLIPSIBLINGS, position.left, position.top,
                            position.right - position.left, position.bottom - position.top, parent, nullptr,
                            ::com::ModuleInstance(), nullptr);
  if (window_ == nullptr) {
    RaiseLastError(u"cannot create the control's window");
  }
}

ControlWindow::~ControlWindow() {
  DestroyWindow(window_);
  // Refused while another control of this module still has its window: the last one unregisters.
  UnregisterClassW(kWindowClass, ::com::ModuleInstance());
}

void ControlWindow::Place(const RECT& position) {
  SetWindowPos(window_, nullptr, position.left, position.top, position.right - position.left,
               position.bottom - position.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace control::com
