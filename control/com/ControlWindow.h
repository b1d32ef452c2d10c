#pragma once
// The control's window while a container holds it active in place, as a control framework gives
// a control one: a child of the container's window at the place the container gives it, never
// shown (the control paints nothing), and the owner of the control's message boxes, so that a box
// disables the page or application window under it. Destruction destroys the window.

#include "com/Windows.h"

namespace control::com {

class ControlWindow {
 public:
  // Raises AutomationError when the window cannot be created.
  ControlWindow(HWND parent, const RECT& position);
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;
  ~ControlWindow();

  HWND Handle() const { return window_; }
  // Moves the window to `position` (in the parent's client coordinates).
  void Place(const RECT& position);

 private:
  HWND window_;
};

}  // namespace control::com
