// IProvideClassInfo2: the coclass the control belongs to, with its default and source interfaces,
// and the GUID of the default source interface a container connects its sink to.
#include <gtest/gtest.h>

#include "tests/wine/client/Identities.h"
#include "tests/wine/client/TypeInfo.h"

namespace client {
namespace {

class ClassInfoTest : public testing::Test {
 protected:
  ComPtr<IDispatch> control = NewControl();
  ComPtr<IProvideClassInfo2> classInfo = Query<IProvideClassInfo2>(control.Get(), IID_IProvideClassInfo2);
};

TEST_F(ClassInfoTest, ClassInfoIsTheCoclassWithBothInterfaces) {
  ComPtr<ITypeInfo> coclass;
  ASSERT_EQ(S_OK, classInfo->GetClassInfo(coclass.Receive()));
  const TypeSummary summary = Summarize(*coclass.Get());
  EXPECT_TRUE(summary.guid == ParseGuid(kControlClsid));
  EXPECT_EQ(TKIND_COCLASS, summary.kind);
  EXPECT_EQ(L"QuorinFormat", summary.name);
  ASSERT_EQ(2, summary.implemented);

  struct Implemented {
    const wchar_t* iid;
    INT flags;
  };
  const Implemented expected[] = {
      {kDispatchIid, IMPLTYPEFLAG_FDEFAULT},
      {kEventIid, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE},
  };
  for (UINT i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    INT flags = 0;
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> interfaceInfo;
    ASSERT_EQ(S_OK, coclass->GetImplTypeFlags(i, &flags));
    ASSERT_EQ(S_OK, coclass->GetRefTypeOfImplType(i, &reference));
    ASSERT_EQ(S_OK, coclass->GetRefTypeInfo(reference, interfaceInfo.Receive()));
    EXPECT_EQ(expected[i].flags, flags);
    EXPECT_TRUE(Summarize(*interfaceInfo.Get()).guid == ParseGuid(expected[i].iid));
  }
}

TEST_F(ClassInfoTest, GuidOfTheDefaultSourceIsTheEventInterface) {
  GUID guid = GUID_NULL;
  EXPECT_EQ(S_OK, classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &guid));
  EXPECT_TRUE(guid == ParseGuid(kEventIid));
  EXPECT_EQ(E_INVALIDARG, classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID + 1, &guid));
  EXPECT_EQ(E_POINTER, classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, nullptr));
}

}  // namespace
}  // namespace client
