// QuorinComClient.exe: the GoogleTest cases on one OLE apartment thread, as a host calls a
// control, in a desktop of this process's own. A watchdog ends a run that stops answering, so the
// test fails instead of hanging.
#include <chrono>
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>

#include "com/Windows.h"

namespace {

constexpr auto kRunLimit = std::chrono::seconds(45);

// Windows need a desktop driven by the display this process was given. Under Wine the session's
// default desktop may have been started by a call without one (its windows then fail with
// ERROR_MOD_NOT_FOUND); a desktop of our own is started for this process, with its display.
// Must be entered before the thread owns a window, so before OleInitialize.
class OwnDesktop {
 public:
  OwnDesktop() : desktop_(CreateDesktopW(L"QuorinComClient", nullptr, nullptr, 0, GENERIC_ALL, nullptr)) {
    if (desktop_ && !SetThreadDesktop(desktop_)) {
      CloseDesktop(desktop_);
      desktop_ = nullptr;
    }
  }
  OwnDesktop(const OwnDesktop&) = delete;
  OwnDesktop& operator=(const OwnDesktop&) = delete;
  ~OwnDesktop() {
    if (desktop_) CloseDesktop(desktop_);
  }
  bool Entered() const { return desktop_ != nullptr; }

 private:
  HDESK desktop_;
};

class OleApartment {
 public:
  OleApartment() : status_(OleInitialize(nullptr)) {}
  OleApartment(const OleApartment&) = delete;
  OleApartment& operator=(const OleApartment&) = delete;
  ~OleApartment() {
    if (SUCCEEDED(status_)) OleUninitialize();
  }
  HRESULT Status() const { return status_; }

 private:
  HRESULT status_;
};

void StartWatchdog() {
  std::thread([] {
    std::this_thread::sleep_for(kRunLimit);
    std::fprintf(stderr, "QuorinComClient: no result after %lld s; a call hangs\n",
                 static_cast<long long>(kRunLimit.count()));
    std::fflush(stderr);
    ExitProcess(3);
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  StartWatchdog();
  const OwnDesktop desktop;
  if (!desktop.Entered()) {
    std::fprintf(stderr, "QuorinComClient: cannot enter a desktop of its own: error %lu\n", GetLastError());
    return 2;
  }
  const OleApartment apartment;
  if (FAILED(apartment.Status())) {
    std::fprintf(stderr, "QuorinComClient: OleInitialize failed: 0x%08lX\n", static_cast<unsigned long>(apartment.Status()));
    return 2;
  }
  return RUN_ALL_TESTS();
}
