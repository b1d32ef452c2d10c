// The type library as callers read it: through the control's GetTypeInfo and as registered
// (LoadRegTypeLib): the methods of the control's dispatch table with their DISPIDs, kinds, names,
// parameter and result types (SetWordStyle declared with a result and wide-string parameters),
// and the event interface.
#include <gtest/gtest.h>

#include "control/DispatchTable.h"
#include "tests/wine/client/Identities.h"
#include "tests/wine/client/TypeInfo.h"

namespace client {
namespace {

// What the type library must declare for each method of the control's dispatch table.
struct DeclaredMethod {
  MEMBERID id;
  INVOKEKIND invokeKind;
  std::vector<std::wstring> names;  // the method's, then its parameters'
  std::vector<VARTYPE> parameters;
  VARTYPE result;
};

std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

VARTYPE TypeOf(control::ParameterType type) {
  switch (type) {
    case control::ParameterType::Document: return VT_DISPATCH;
    case control::ParameterType::Bstr: return VT_BSTR;
    case control::ParameterType::Lpwstr: return VT_LPWSTR;
  }
  return VT_ILLEGAL;
}

VARTYPE TypeOf(control::ResultType type) {
  switch (type) {
    case control::ResultType::None: return VT_VOID;
    case control::ResultType::Int32: return VT_I4;
    case control::ResultType::Text: return VT_BSTR;
  }
  return VT_ILLEGAL;
}

std::vector<DeclaredMethod> FromDispatchTable() {
  std::vector<DeclaredMethod> methods;
  for (const control::MethodInfo& method : control::DispatchMethods()) {
    DeclaredMethod declared{method.id,
                            method.kind == automation::InvokeKind::Get ? INVOKE_PROPERTYGET : INVOKE_FUNC,
                            {Wide(method.name)},
                            {},
                            TypeOf(method.declaredResult)};
    for (const control::ParameterInfo& parameter : method.parameters) {
      declared.names.push_back(Wide(parameter.name));
      declared.parameters.push_back(TypeOf(parameter.type));
    }
    methods.push_back(std::move(declared));
  }
  return methods;
}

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
  const std::vector<DeclaredMethod> methods = FromDispatchTable();
  ASSERT_EQ(methods.size(), summary.functions);
  for (UINT i = 0; i < summary.functions; ++i) {
    const FunctionSummary function = Function(*info.Get(), i);
    const DeclaredMethod& declared = methods[i];
    SCOPED_TRACE(declared.names[0]);
    EXPECT_EQ(declared.id, function.id);
    EXPECT_EQ(declared.invokeKind, function.invokeKind);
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
