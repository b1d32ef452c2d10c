// IObjectSafety as a browser asks it before it lets a page script the control: IDispatch is safe
// for untrusted callers, the persistence interfaces for untrusted data, nothing else; setting
// options accepts only exactly those and stores nothing.
#include <gtest/gtest.h>

#include <objsafe.h>

#include "tests/wine/client/Automation.h"
#include "tests/wine/client/Identities.h"

namespace client {
namespace {

constexpr DWORD kCaller = INTERFACESAFE_FOR_UNTRUSTED_CALLER, kData = INTERFACESAFE_FOR_UNTRUSTED_DATA;
// An interface no part of the control answers.
constexpr wchar_t kForeignIid[] = L"{0C733A30-2A1C-11CE-ADE5-00AA0044773D}";  // ISequentialStream
constexpr wchar_t kDispatchIidText[] = L"{00020400-0000-0000-C000-000000000046}";
constexpr wchar_t kOleObjectIid[] = L"{00000112-0000-0000-C000-000000000046}";

class ObjectSafetyTest : public testing::Test {
 protected:
  ComPtr<IDispatch> control = NewControl();
  ComPtr<IObjectSafety> safety = Query<IObjectSafety>(control.Get(), IID_IObjectSafety);
};

struct GetCase {
  const char* what;
  const wchar_t* iid;
  HRESULT status;
  DWORD enabled;
};

TEST_F(ObjectSafetyTest, GetAnswersPerInterface) {
  const GetCase cases[] = {
      {"IDispatch", kDispatchIidText, S_OK, kCaller},
      {"IPersistPropertyBag", kPersistPropertyBagIid, S_OK, kData},
      {"IPersistStreamInit", kPersistStreamInitIid, S_OK, kData},
      {"IPersistStorage", kPersistStorageIid, S_OK, kData},
      {"IPersistMemory", kPersistMemoryIid, S_OK, kData},
      {"IOleObject, exposed but neither", kOleObjectIid, E_NOINTERFACE, 0},
      {"a foreign interface", kForeignIid, E_NOINTERFACE, 0},
  };
  for (const GetCase& c : cases) {
    SCOPED_TRACE(c.what);
    DWORD supported = 99, enabled = 99;
    EXPECT_EQ(c.status, safety->GetInterfaceSafetyOptions(ParseGuid(c.iid), &supported, &enabled));
    EXPECT_EQ(kCaller | kData, supported);
    EXPECT_EQ(c.enabled, enabled);
  }
}

TEST_F(ObjectSafetyTest, GetRefusesAMissingOutput) {
  DWORD options = 0;
  EXPECT_EQ(E_POINTER, safety->GetInterfaceSafetyOptions(IID_IDispatch, nullptr, &options));
  EXPECT_EQ(E_POINTER, safety->GetInterfaceSafetyOptions(IID_IDispatch, &options, nullptr));
}

struct SetCase {
  const char* what;
  const wchar_t* iid;
  DWORD mask, enabled;
  HRESULT status;
};

TEST_F(ObjectSafetyTest, SetAcceptsOnlyTheDeclaredOption) {
  const SetCase cases[] = {
      {"IDispatch, caller", kDispatchIidText, kCaller, kCaller, S_OK},
      {"IDispatch, both", kDispatchIidText, kCaller | kData, kCaller | kData, E_FAIL},
      {"IDispatch, data", kDispatchIidText, kData, kData, E_FAIL},
      {"IDispatch, mask without enabling", kDispatchIidText, kCaller, 0, E_FAIL},
      {"IPersistStreamInit, data", kPersistStreamInitIid, kData, kData, S_OK},
      {"IPersistMemory, data", kPersistMemoryIid, kData, kData, S_OK},
      {"IPersistStorage, caller", kPersistStorageIid, kCaller, kCaller, E_FAIL},
      {"IOleObject", kOleObjectIid, kCaller, kCaller, E_FAIL},
      {"a foreign interface", kForeignIid, kCaller, kCaller, E_FAIL},
      {"nothing, foreign interface", kForeignIid, 0, 0, S_OK},
      {"nothing, IOleObject", kOleObjectIid, 0, 0, S_OK},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.status, safety->SetInterfaceSafetyOptions(ParseGuid(c.iid), c.mask, c.enabled));
  }
}

TEST_F(ObjectSafetyTest, SettingChangesNoLaterAnswer) {
  ASSERT_EQ(S_OK, safety->SetInterfaceSafetyOptions(IID_IDispatch, kCaller, kCaller));
  ASSERT_EQ(S_OK, safety->SetInterfaceSafetyOptions(IID_IDispatch, 0, 0));
  DWORD supported = 0, enabled = 0;
  EXPECT_EQ(S_OK, safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled));
  EXPECT_EQ(kCaller | kData, supported);
  EXPECT_EQ(kCaller, enabled);
}

}  // namespace
}  // namespace client
