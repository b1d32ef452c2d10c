#include "control/ObjectSafety.h"

#include <gtest/gtest.h>

#include <array>

#include "automation/AutomationError.h"

namespace control {
namespace {

namespace status = automation::status;
constexpr std::int32_t kOk = 0;

const Guid kExposedOther = Guid::Parse(u"{B196B283-BAB4-101A-B69C-00AA00341D07}");  // IProvideClassInfo
const Guid kForeign = Guid::Parse(u"{00000000-1111-2222-3333-444444444444}");

const std::array<Guid, 7> kExposed = {iid::kIDispatch,       iid::kIPersistPropertyBag, iid::kIPersistStreamInit,
                                      iid::kIPersistStorage, iid::kIPersistMemory,      iid::kIObjectSafety,
                                      kExposedOther};

struct GetCase {
  const char* name;
  Guid riid;
  std::int32_t result;
  std::uint32_t enabled;
};

TEST(GetInterfaceSafetyOptions, AnswersPerInterface) {
  const GetCase cases[] = {
      {"IDispatch", iid::kIDispatch, kOk, 1},
      {"IPersistPropertyBag", iid::kIPersistPropertyBag, kOk, 2},
      {"IPersistStreamInit", iid::kIPersistStreamInit, kOk, 2},
      {"IPersistStorage", iid::kIPersistStorage, kOk, 2},
      {"IPersistMemory", iid::kIPersistMemory, kOk, 2},
      {"exposed, neither scripting nor persistence", kExposedOther, status::kNoInterface, 0},
      {"not exposed", kForeign, status::kNoInterface, 0},
  };
  for (const auto& c : cases) {
    std::uint32_t supported = 99, enabled = 99;
    EXPECT_EQ(GetInterfaceSafetyOptions(c.riid, &supported, &enabled, kExposed), c.result) << c.name;
    EXPECT_EQ(supported, 3u) << c.name;
    EXPECT_EQ(enabled, c.enabled) << c.name;
  }
}

TEST(GetInterfaceSafetyOptions, PersistenceInterfaceTheControlDoesNotExposeIsRefused) {
  const std::array<Guid, 1> onlyDispatch = {iid::kIDispatch};
  std::uint32_t supported = 0, enabled = 99;
  EXPECT_EQ(GetInterfaceSafetyOptions(iid::kIPersistStreamInit, &supported, &enabled, onlyDispatch),
            status::kNoInterface);
  EXPECT_EQ(enabled, 0u);
}

TEST(GetInterfaceSafetyOptions, NullOutputIsRefusedWithoutWriting) {
  std::uint32_t value = 99;
  EXPECT_EQ(GetInterfaceSafetyOptions(iid::kIDispatch, nullptr, &value, kExposed), status::kPointer);
  EXPECT_EQ(GetInterfaceSafetyOptions(iid::kIDispatch, &value, nullptr, kExposed), status::kPointer);
  EXPECT_EQ(value, 99u);
}

struct SetCase {
  const char* name;
  Guid riid;
  std::uint32_t mask, options;
  std::int32_t result;
};

TEST(SetInterfaceSafetyOptions, AcceptsExactlyTheEnabledOption) {
  const SetCase cases[] = {
      {"IDispatch 1/1", iid::kIDispatch, 1, 1, kOk},
      {"IDispatch 3/3", iid::kIDispatch, 3, 3, status::kFail},
      {"IDispatch 1/0", iid::kIDispatch, 1, 0, status::kFail},
      {"IDispatch 2/2", iid::kIDispatch, 2, 2, status::kFail},
      {"IPersistStorage 2/2", iid::kIPersistStorage, 2, 2, kOk},
      {"IPersistMemory 2/2", iid::kIPersistMemory, 2, 2, kOk},
      {"IPersistStreamInit 1/1", iid::kIPersistStreamInit, 1, 1, status::kFail},
      {"IPersistPropertyBag 3/2", iid::kIPersistPropertyBag, 3, 2, status::kFail},
      {"exposed other 1/1", kExposedOther, 1, 1, status::kFail},
      {"foreign 1/1", kForeign, 1, 1, status::kFail},
      {"foreign 0/0", kForeign, 0, 0, kOk},
      {"exposed other 0/0", kExposedOther, 0, 0, kOk},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SetInterfaceSafetyOptions(c.riid, c.mask, c.options, kExposed), c.result) << c.name;
  }
}

TEST(SetInterfaceSafetyOptions, StoresNothing) {
  EXPECT_EQ(SetInterfaceSafetyOptions(iid::kIDispatch, 1, 1, kExposed), kOk);
  std::uint32_t supported = 0, enabled = 0;
  EXPECT_EQ(GetInterfaceSafetyOptions(iid::kIPersistMemory, &supported, &enabled, kExposed), kOk);
  EXPECT_EQ(enabled, 2u);
  EXPECT_EQ(SetInterfaceSafetyOptions(iid::kIDispatch, 3, 3, kExposed), status::kFail);
  EXPECT_EQ(SetInterfaceSafetyOptions(iid::kIDispatch, 1, 1, kExposed), kOk);
}

}  // namespace
}  // namespace control
