#pragma once
// Stands in for the user in front of the control's message boxes: while it lives, a thread of its
// own finds each message box this process shows (on the desktop of the thread that created the
// closer), keeps its caption and text, and presses OK. Without it a modal box waits for ever.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "com/Windows.h"

namespace client {

struct ShownMessage {
  std::wstring caption, text;
  friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

// A box as it was while shown: its message, its owner window (null: none) and whether that owner
// was disabled, as a modal box disables its owner.
struct ShownBox {
  ShownMessage message;
  HWND owner = nullptr;
  bool ownerDisabled = false;
};

class MessageBoxCloser {
 public:
  MessageBoxCloser();
  MessageBoxCloser(const MessageBoxCloser&) = delete;
  MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;
  ~MessageBoxCloser();

  // The boxes closed so far, in the order they appeared; forgets them.
  std::vector<ShownMessage> TakeClosed();
  std::vector<ShownBox> TakeClosedBoxes();

 private:
  void Watch(HDESK desktop);
  void CloseShown(HDESK desktop);

  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<ShownBox> closed_;
  std::vector<HWND> pressed_;
  std::thread watcher_;
};

}  // namespace client
