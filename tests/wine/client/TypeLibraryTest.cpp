// The type library as callers read it: through the control's GetTypeInfo and as registered
// (LoadRegTypeLib): seven methods with DISPIDs 1 to 7, their names, parameter and result types
// (SetWordStyle declared with a result and wide-string parameters), and the event interface.
#include <gtest/gtest.h>

#include "tests/wine/client/Identities.h"
#include "tests/wine/client/TypeInfo.h"

namespace client {
namespace {

struct DeclaredMethod {
  MEMBERID id;
  std::vector<std::wstring> names;
  std::vector<VARTYPE> parameters;
  VARTYPE result;
};

const DeclaredMethod kMethods[] = {
    {1, {L"GetCtrlGuid"}, {}, VT_BSTR},
    {2, {L"GetVersion"}, {}, VT_BSTR},
    {3, {L"ExecWordStyle", L"document", L"seginfo"}, {VT_DISPATCH, VT_BSTR}, VT_I4},
    {4, {L"SetWordStyleParams", L"styleinfo", L"pageinfo", L"otherinfo"}, {VT_BSTR, VT_BSTR, VT_BSTR}, VT_I4},
    {5, {L"GetGuid"}, {}, VT_BSTR},
    {6,
     {L"SetWordStyle", L"document", L"seginfo", L"styleinfo", L"pageinfo", L"otherinfo"},
     {VT_DISPATCH, VT_LPWSTR, VT_LPWSTR, VT_LPWSTR, VT_LPWSTR},
     VT_I4},
    {7, {L"GetDocAppVersion"}, {}, VT_BSTR},
};

ComPtr<ITypeLib> RegisteredLibrary() {
  ComPtr<ITypeLib> library;
  Require(LoadRegTypeLib(ParseGuid(kTypeLibId), 1, 0, 0, library.Receive()), "LoadRegTypeLib");
  return library;
}

TEST(TypeLibraryTest, TheControlGivesOneTypeInfo) {
  const ComPtr<IDispatch> control = NewControl();
  UINT count = 0;
  EXPECT_EQ(S_OK, control->GetTypeInfoCount(&count));
  EXPECT_EQ(1u, count);
  ComPtr<ITypeInfo> info;
  EXPECT_EQ(DISP_E_BADINDEX, control->GetTypeInfo(1, 0, info.Receive()));
  EXPECT_FALSE(info);
}

TEST(TypeLibraryTest, TheDispatchInterfaceDeclaresTheSevenMethods) {
  const ComPtr<IDispatch> control = NewControl();
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(S_OK, control->GetTypeInfo(0, 0, info.Receive()));
  const TypeSummary summary = Summarize(*info.Get());
  EXPECT_TRUE(summary.guid == ParseGuid(kDispatchIid));
  EXPECT_EQ(TKIND_DISPATCH, summary.kind);
  EXPECT_EQ(L"_DQuorinFormat", summary.name);
  EXPECT_EQ(0, summary.variables);
  ASSERT_EQ(std::size(kMethods), summary.functions);
  for (UINT i = 0; i < summary.functions; ++i) {
    const FunctionSummary function = Function(*info.Get(), i);
    const DeclaredMethod& declared = kMethods[i];
    SCOPED_TRACE(declared.names[0]);
    EXPECT_EQ(declared.id, function.id);
    EXPECT_EQ(INVOKE_FUNC, function.invokeKind);
    EXPECT_EQ(declared.names, function.names);
    EXPECT_EQ(declared.parameters, function.parameters);
    EXPECT_EQ(declared.result, function.result);
  }
}

TEST(TypeLibraryTest, TheRegisteredLibraryHoldsTheSameInterfaceAndTheEvent) {
  const ComPtr<ITypeLib> library = RegisteredLibrary();
  TLIBATTR* attributes = nullptr;
  ASSERT_EQ(S_OK, library->GetLibAttr(&attributes));
  EXPECT_TRUE(attributes->guid == ParseGuid(kTypeLibId));
  EXPECT_EQ(1, attributes->wMajorVerNum);
  EXPECT_EQ(0, attributes->wMinorVerNum);
  library->ReleaseTLibAttr(attributes);
  BSTR name = nullptr;
  ASSERT_EQ(S_OK, library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr));
  EXPECT_STREQ(L"QuorinFormatLib", name);
  SysFreeString(name);

  // The control's type info comes from this library.
  const ComPtr<IDispatch> control = NewControl();
  ComPtr<ITypeInfo> fromControl;
  ASSERT_EQ(S_OK, control->GetTypeInfo(0, 0, fromControl.Receive()));
  ComPtr<ITypeLib> containing;
  UINT index = 0;
  ASSERT_EQ(S_OK, fromControl->GetContainingTypeLib(containing.Receive(), &index));
  ASSERT_EQ(S_OK, containing->GetLibAttr(&attributes));
  EXPECT_TRUE(attributes->guid == ParseGuid(kTypeLibId));
  containing->ReleaseTLibAttr(attributes);

  ComPtr<ITypeInfo> events;
  ASSERT_EQ(S_OK, library->GetTypeInfoOfGuid(ParseGuid(kEventIid), events.Receive()));
  const TypeSummary summary = Summarize(*events.Get());
  EXPECT_EQ(TKIND_DISPATCH, summary.kind);
  EXPECT_EQ(L"_DQuorinFormatEvents", summary.name);
  ASSERT_EQ(1, summary.functions);
  const FunctionSummary finish = Function(*events.Get(), 0);
  EXPECT_EQ(1, finish.id);
  EXPECT_EQ(std::vector<std::wstring>{L"FinishWordStyleEvent"}, finish.names);
  EXPECT_TRUE(finish.parameters.empty());
  EXPECT_EQ(VT_VOID, finish.result);
}

}  // namespace
}  // namespace client
