// The module's entry points called directly, the way COM's runtime calls them: the class objects
// of the control and the property page, and DllCanUnloadNow answering S_OK only once every object
// and server lock is gone (an unlock without its lock undoes nothing).
#include <gtest/gtest.h>

#include "tests/wine/client/Automation.h"
#include "tests/wine/client/Identities.h"
#include "tests/wine/client/Module.h"

namespace client {
namespace {

class ModuleUnloadTest : public testing::Test {
 protected:
  void SetUp() override {
    // Objects left alive by any earlier test show here, not as a fault of the steps below.
    ASSERT_EQ(S_OK, module.CanUnloadNow()) << "an earlier test left objects of the module alive";
  }

  ComPtr<IClassFactory> Factory(const wchar_t* clsid) {
    ComPtr<IClassFactory> factory;
    Require(module.GetClassObject(ParseGuid(clsid), IID_IClassFactory, reinterpret_cast<void**>(factory.Receive())),
            "DllGetClassObject");
    return factory;
  }

  ControlModule module;
};

TEST_F(ModuleUnloadTest, TheLastReleaseOfEachObjectLetsTheModuleUnload) {
  for (const wchar_t* clsid : {kControlClsid, kPropPageClsid}) {
    SCOPED_TRACE(clsid);
    ComPtr<IClassFactory> factory = Factory(clsid);
    EXPECT_EQ(S_FALSE, module.CanUnloadNow());
    ComPtr<IUnknown> object;
    ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(object.Receive())));
    factory.Reset();
    EXPECT_EQ(S_FALSE, module.CanUnloadNow()) << "the object is alive";
    object.Reset();
    EXPECT_EQ(S_OK, module.CanUnloadNow());
  }
}

TEST_F(ModuleUnloadTest, EveryInterfaceAndHelperObjectCounts) {
  ComPtr<IDispatch> control;
  ASSERT_EQ(S_OK, Factory(kControlClsid)->CreateInstance(nullptr, IID_IDispatch,
                                                         reinterpret_cast<void**>(control.Receive())));
  ComPtr<IConnectionPoint> point;
  ASSERT_EQ(S_OK, Query<IConnectionPointContainer>(control.Get(), IID_IConnectionPointContainer)
                      ->FindConnectionPoint(ParseGuid(kEventIid), point.Receive()));
  ComPtr<IEnumConnections> connections;
  ASSERT_EQ(S_OK, point->EnumConnections(connections.Receive()));
  ComPtr<IOleObject> oleObject = Query<IOleObject>(control.Get(), IID_IOleObject);
  control.Reset();
  EXPECT_EQ(S_FALSE, module.CanUnloadNow()) << "IOleObject still held";
  oleObject.Reset();
  EXPECT_EQ(S_FALSE, module.CanUnloadNow()) << "the connection point still held";
  point.Reset();
  EXPECT_EQ(S_FALSE, module.CanUnloadNow()) << "the enumerator of connections still held";
  connections.Reset();
  EXPECT_EQ(S_OK, module.CanUnloadNow());
}

TEST_F(ModuleUnloadTest, AServerLockKeepsTheModuleUntilItIsUndone) {
  ComPtr<IClassFactory> factory = Factory(kControlClsid);
  ASSERT_EQ(S_OK, factory->LockServer(TRUE));
  factory.Reset();
  EXPECT_EQ(S_FALSE, module.CanUnloadNow());
  factory = Factory(kControlClsid);
  ASSERT_EQ(S_OK, factory->LockServer(FALSE));
  factory.Reset();
  EXPECT_EQ(S_OK, module.CanUnloadNow());
}

TEST_F(ModuleUnloadTest, AnUnlockWithoutALockChangesNothing) {
  ComPtr<IClassFactory> factory = Factory(kControlClsid);
  ASSERT_EQ(S_OK, factory->LockServer(FALSE));
  ASSERT_EQ(S_OK, factory->LockServer(FALSE));
  factory.Reset();
  EXPECT_EQ(S_OK, module.CanUnloadNow());
  // The count stayed at zero, so one lock holds the module again.
  factory = Factory(kControlClsid);
  ASSERT_EQ(S_OK, factory->LockServer(TRUE));
  factory.Reset();
  EXPECT_EQ(S_FALSE, module.CanUnloadNow());
  factory = Factory(kControlClsid);
  ASSERT_EQ(S_OK, factory->LockServer(FALSE));
  factory.Reset();
  EXPECT_EQ(S_OK, module.CanUnloadNow());
}

TEST_F(ModuleUnloadTest, RefusedRequestsLeaveNothingAlive) {
  void* result = reinterpret_cast<void*>(1);
  EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, module.GetClassObject(ParseGuid(kEventIid), IID_IClassFactory, &result));
  EXPECT_EQ(nullptr, result);
  ComPtr<IClassFactory> factory = Factory(kControlClsid);
  ComPtr<IUnknown> outer = Query<IUnknown>(factory.Get(), IID_IUnknown);
  ComPtr<IUnknown> aggregated;
  EXPECT_EQ(CLASS_E_NOAGGREGATION,
            factory->CreateInstance(outer.Get(), IID_IUnknown, reinterpret_cast<void**>(aggregated.Receive())));
  EXPECT_FALSE(aggregated);
  ComPtr<IUnknown> wrong;
  EXPECT_EQ(E_NOINTERFACE,
            factory->CreateInstance(nullptr, IID_IClassFactory, reinterpret_cast<void**>(wrong.Receive())));
  outer.Reset();
  factory.Reset();
  EXPECT_EQ(S_OK, module.CanUnloadNow());
}

}  // namespace
}  // namespace client
