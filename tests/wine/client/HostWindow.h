#pragma once
// What the container test draws and hosts in: a top-level window destroyed at scope exit (or
// earlier, by Destroy), left hidden because without a window manager Wine waits two seconds for
// a shown window to be withdrawn; a pump for the messages waiting on this thread, and a 32-bit memory
// bitmap filled with one colour whose pixels can be checked after drawing.

#include <cstdint>

#include "com/Windows.h"

namespace client {

class HostWindow {
 public:
  HostWindow(int width, int height);
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;
  ~HostWindow() { Destroy(); }

  HWND Handle() const { return window_; }
  // Destroys the window (its container tears the control down) and handles what that posts.
  void Destroy();

 private:
  HWND window_;
};

// Dispatches the messages already waiting on this thread, at most `limit` of them.
void PumpWaitingMessages(int limit = 1000);

class MemoryPicture {
 public:
  MemoryPicture(int width, int height, std::uint32_t fill);
  MemoryPicture(const MemoryPicture&) = delete;
  MemoryPicture& operator=(const MemoryPicture&) = delete;
  ~MemoryPicture();

  HDC Dc() const { return dc_; }
  RECTL Bounds() const { return {0, 0, width_, height_}; }
  // How many pixels no longer hold the fill colour.
  int ChangedPixels() const;

 private:
  int width_, height_;
  std::uint32_t fill_;
  HDC dc_;
  std::uint32_t* bits_ = nullptr;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

}  // namespace client
