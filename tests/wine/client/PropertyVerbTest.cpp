// The Properties verb, as a container's menu sends it: the modal property frame opens over the
// control with the control's property page in it, and DoVerb returns once the user closes it.
#include <string>

#include <gtest/gtest.h>

#include "tests/wine/client/Automation.h"
#include "tests/wine/client/HostWindow.h"

namespace client {
namespace {

// The text of a window.
std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

struct FrameSearch {
  HWND host;
  const wchar_t* part;
  HWND found = nullptr;
};

BOOL CALLBACK CheckFrame(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<FrameSearch*>(parameter);
  if (window == search.host || !IsWindowVisible(window)) return TRUE;
  if (TextOf(window).find(search.part) == std::wstring::npos) return TRUE;
  search.found = window;
  return FALSE;
}

// A shown top-level window of this thread, other than `host`, whose title holds `part`.
HWND FindFrame(HWND host, const wchar_t* part) {
  FrameSearch search{host, part};
  EnumThreadWindows(GetCurrentThreadId(), CheckFrame, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct TextSearch {
  const wchar_t* start;
  bool found = false;
};

BOOL CALLBACK CheckText(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<TextSearch*>(parameter);
  search.found = TextOf(window).rfind(search.start, 0) == 0;
  return !search.found;
}

// Whether some window below `frame` shows a text that begins with `start`.
bool ShowsText(HWND frame, const wchar_t* start) {
  TextSearch search{start};
  EnumChildWindows(frame, CheckText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The user: what the frame's modal loop meets on its timer, at most 200 times 50 ms; then it
// cancels the frame.
struct User {
  HWND host = nullptr;
  int looks = 0;
  bool framed = false, paged = false;
};
User user;

void CALLBACK Look(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND frame = FindFrame(user.host, L"QuorinFormat Control");
  if (frame == nullptr && ++user.looks < 200) return;
  KillTimer(nullptr, timer);
  if (frame == nullptr) return;
  user.framed = true;
  user.paged = ShowsText(frame, L"TODO: Place controls");
  PostMessageW(frame, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

TEST(PropertyVerbTest, PropertiesOpensTheFrameWithThePropertyPage) {
  const ComPtr<IDispatch> control = NewControl();
  const auto object = Query<IOleObject>(control.Get(), IID_IOleObject);
  HostWindow window(320, 200);
  user = User{window.Handle()};
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, Look);
  ASSERT_NE(0u, timer);
  const HRESULT verb = object->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, window.Handle(), nullptr);
  KillTimer(nullptr, timer);
  EXPECT_EQ(S_OK, verb);
  EXPECT_TRUE(user.framed) << "no property frame titled with the control's name";
  EXPECT_TRUE(user.paged) << "the frame does not show the control's property page";
}

}  // namespace
}  // namespace client
