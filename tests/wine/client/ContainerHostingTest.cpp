// The control in a real container, Wine's ATL host: created from its ProgID in a window, given a
// client site and activated in place, drawn (it paints nothing), scripted while hosted, and torn
// down with the window, after which nothing of the module is left alive; while active in place its
// window owns its message boxes.
#include <gtest/gtest.h>

#include "tests/wine/client/AtlContainer.h"
#include "tests/wine/client/Automation.h"
#include "tests/wine/client/HostWindow.h"
#include "tests/wine/client/DocModel.h"
#include "tests/wine/client/Identities.h"
#include "tests/wine/client/MessageBoxCloser.h"
#include "tests/wine/client/Module.h"

namespace client {
namespace {

constexpr std::uint32_t kBackground = 0x00C0FFEE;

TEST(ContainerHostingTest, AtlHostsActivatesDrawsAndClosesTheControl) {
  const ControlModule module;
  const AtlContainer& atl = AtlContainer::Loaded();
  HostWindow window(320, 200);

  ComPtr<IUnknown> container, hosted;
  ASSERT_EQ(S_OK, atl.CreateControl(kControlProgId, window.Handle(), container.Receive()));
  PumpWaitingMessages();
  ASSERT_EQ(S_OK, atl.GetControl(window.Handle(), hosted.Receive()));
  CLSID clsid = GUID_NULL;
  ASSERT_EQ(S_OK, Query<IPersist>(hosted.Get(), IID_IPersist)->GetClassID(&clsid));
  EXPECT_TRUE(clsid == ParseGuid(kControlClsid));

  // The container gave the control its site, one that places objects in place.
  ComPtr<IOleObject> oleObject = Query<IOleObject>(hosted.Get(), IID_IOleObject);
  ComPtr<IOleClientSite> site;
  ASSERT_EQ(S_OK, oleObject->GetClientSite(site.Receive()));
  ASSERT_TRUE(site);
  EXPECT_TRUE(site.TryQuery<IOleInPlaceSite>(IID_IOleInPlaceSite));
  RECT area{};
  GetClientRect(window.Handle(), &area);
  EXPECT_EQ(S_OK, oleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.Get(), 0, window.Handle(), &area));
  EXPECT_EQ(S_OK, Query<IOleInPlaceObject>(hosted.Get(), IID_IOleInPlaceObject)->SetObjectRects(&area, &area));

  const Outcome guid = Call(*Query<IDispatch>(hosted.Get(), IID_IDispatch).Get(), L"GetCtrlGuid");
  EXPECT_EQ(S_OK, guid.status);
  EXPECT_EQ(L"1.0.0.15c3e7a10-6b2d-4f81-9e4a-2d7c0b8f3a61", guid.text);

  {
    const MemoryPicture picture(64, 48, kBackground);
    const RECTL bounds = picture.Bounds();
    EXPECT_EQ(S_OK, Query<IViewObject>(hosted.Get(), IID_IViewObject)
                        ->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, picture.Dc(), &bounds, nullptr,
                               nullptr, 0));
    EXPECT_EQ(0, picture.ChangedPixels());
  }

  // Closing the window closes the control and takes its site away.
  window.Destroy();
  site.Reset();
  EXPECT_EQ(S_OK, oleObject->GetClientSite(site.Receive()));
  EXPECT_FALSE(site);

  oleObject.Reset();
  hosted.Reset();
  container.Reset();
  PumpWaitingMessages();
  EXPECT_EQ(S_OK, module.CanUnloadNow()) << "the container or the control kept an object alive";
}

TEST(ContainerHostingTest, ActiveInPlaceTheControlHasAWindowThatOwnsItsMessageBox) {
  const ControlModule module;
  const AtlContainer& atl = AtlContainer::Loaded();
  HostWindow window(320, 200);
  MessageBoxCloser user;

  ComPtr<IUnknown> container, hosted;
  ASSERT_EQ(S_OK, atl.CreateControl(kControlProgId, window.Handle(), container.Receive()));
  PumpWaitingMessages();
  ASSERT_EQ(S_OK, atl.GetControl(window.Handle(), hosted.Receive()));
  ComPtr<IOleInPlaceObject> inPlace = Query<IOleInPlaceObject>(hosted.Get(), IID_IOleInPlaceObject);

  // The container activated it in place: its window is a child of the container's, never shown,
  // and moves where the container places the control.
  HWND controlWindow = nullptr;
  ASSERT_EQ(S_OK, inPlace->GetWindow(&controlWindow));
  ASSERT_TRUE(IsWindow(controlWindow));
  EXPECT_EQ(window.Handle(), GetAncestor(controlWindow, GA_ROOT));
  EXPECT_FALSE(IsWindowVisible(controlWindow));
  const RECT place{10, 20, 110, 70};
  EXPECT_EQ(S_OK, inPlace->SetObjectRects(&place, &place));
  RECT placed{};
  GetWindowRect(controlWindow, &placed);
  MapWindowPoints(nullptr, GetParent(controlWindow), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(place.left, placed.left);
  EXPECT_EQ(place.bottom, placed.bottom);

  // Its message box is owned by the window holding the control and disables it while shown, so
  // the page cannot start a second run under the box.
  const Outcome exec =
      Call(*Query<IDispatch>(hosted.Get(), IID_IDispatch).Get(), L"ExecWordStyle", {Null{}, JudgmentSegments()});
  EXPECT_EQ(S_OK, exec.status);
  const std::vector<ShownBox> boxes = user.TakeClosedBoxes();
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ((ShownMessage{L"QuorinFormat", L"没有取得IDispatchPtr"}), boxes[0].message);
  EXPECT_EQ(window.Handle(), boxes[0].owner);
  EXPECT_TRUE(boxes[0].ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(window.Handle())) << "the owner stays disabled after the box";

  // Deactivated, it has no window again.
  EXPECT_EQ(S_OK, inPlace->InPlaceDeactivate());
  EXPECT_FALSE(IsWindow(controlWindow));
  HWND none = nullptr;
  EXPECT_EQ(E_FAIL, inPlace->GetWindow(&none));

  window.Destroy();
  inPlace.Reset();
  hosted.Reset();
  container.Reset();
  PumpWaitingMessages();
  EXPECT_EQ(S_OK, module.CanUnloadNow()) << "the container or the control kept an object alive";
}

}  // namespace
}  // namespace client
