#include "tests/wine/client/MessageBoxCloser.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace client {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr int kMessageTextId = 0xFFFF;  // the static text of a message box

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  return text;
}

bool IsOwnMessageBox(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t className[16] = {};
  GetClassNameW(window, className, static_cast<int>(std::size(className)));
  return process == GetCurrentProcessId() && std::wstring(className) == L"#32770" && IsWindowVisible(window) &&
         GetDlgItem(window, kMessageTextId) != nullptr;
}

BOOL CALLBACK CollectMessageBox(HWND window, LPARAM found) {
  if (IsOwnMessageBox(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

}  // namespace

MessageBoxCloser::MessageBoxCloser()
    : watcher_(&MessageBoxCloser::Watch, this, GetThreadDesktop(GetCurrentThreadId())) {}

MessageBoxCloser::~MessageBoxCloser() {
  stop_ = true;
  watcher_.join();
}

std::vector<ShownMessage> MessageBoxCloser::TakeClosed() {
  std::vector<ShownMessage> messages;
  for (const ShownBox& box : TakeClosedBoxes()) messages.push_back(box.message);
  return messages;
}

std::vector<ShownBox> MessageBoxCloser::TakeClosedBoxes() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(closed_, {});
}

void MessageBoxCloser::Watch(HDESK desktop) {
  SetThreadDesktop(desktop);
  while (!stop_) {
    CloseShown(desktop);
    std::this_thread::sleep_for(kPollInterval);
  }
}

void MessageBoxCloser::CloseShown(HDESK desktop) {
  std::vector<HWND> shown;
  EnumDesktopWindows(desktop, CollectMessageBox, reinterpret_cast<LPARAM>(&shown));
  // A box stays visible a moment after OK: press it once, and forget it when it is gone.
  std::erase_if(pressed_, [&](HWND box) { return std::find(shown.begin(), shown.end(), box) == shown.end(); });
  for (HWND box : shown) {
    if (std::find(pressed_.begin(), pressed_.end(), box) != pressed_.end()) continue;
    const HWND owner = GetWindow(box, GW_OWNER);
    const ShownBox seen{{TextOf(box), TextOf(GetDlgItem(box, kMessageTextId))}, owner,
                         owner != nullptr && !IsWindowEnabled(owner)};
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      closed_.push_back(seen);
    }
    pressed_.push_back(box);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }
}

}  // namespace client
