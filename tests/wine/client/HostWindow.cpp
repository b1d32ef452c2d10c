#include "tests/wine/client/HostWindow.h"

#include <stdexcept>
#include <string>

namespace client {

HostWindow::HostWindow(int width, int height)
    : window_(CreateWindowExW(0, L"STATIC", L"QuorinFormat host", WS_OVERLAPPEDWINDOW, 0, 0, width, height,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)) {
  if (window_ == nullptr)
    throw std::runtime_error("cannot create the host window (is there a display?), error " + std::to_string(GetLastError()));
  PumpWaitingMessages();
}

void HostWindow::Destroy() {
  if (window_ == nullptr) return;
  DestroyWindow(window_);
  window_ = nullptr;
  PumpWaitingMessages();
}

void PumpWaitingMessages(int limit) {
  MSG message;
  for (int i = 0; i < limit && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

MemoryPicture::MemoryPicture(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), fill_(fill), dc_(CreateCompatibleDC(nullptr)) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dc_ == nullptr || bitmap_ == nullptr) {
    if (dc_) DeleteDC(dc_);
    throw std::runtime_error("cannot create the memory bitmap");
  }
  bits_ = static_cast<std::uint32_t*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
  for (int i = 0; i < width * height; ++i) bits_[i] = fill;
}

MemoryPicture::~MemoryPicture() {
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

int MemoryPicture::ChangedPixels() const {
  GdiFlush();
  int changed = 0;
  for (int i = 0; i < width_ * height_; ++i) changed += bits_[i] != fill_;
  return changed;
}

}  // namespace client
