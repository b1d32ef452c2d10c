// The type library as callers read it: through the control's GetTypeInfo and as registered
// (LoadRegTypeLib): the methods of the control's dispatch table with their DISPIDs, kinds, names,
// parameter and result types (SetWordStyle declared with a result and wide-string parameters),
// the event interface, and the library of the locale the caller asks for.
#include <string>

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

// A library for one locale registered beside the neutral one, as a localized release installs
// it (TypeLib\{...}\1.0\<lcid>\win32 or win64), and removed again.
class RegisteredLocale {
 public:
  RegisteredLocale(LCID locale, const std::wstring& path)
      : key_(L"TypeLib\\" + std::wstring(kTypeLibId) + L"\\1.0\\" + Hex(locale)) {
#ifdef _WIN64
    const std::wstring platform = key_ + L"\\win64";
#else
    const std::wstring platform = key_ + L"\\win32";
#endif
    Require(HRESULT_FROM_WIN32(RegSetValueW(HKEY_CLASSES_ROOT, platform.c_str(), REG_SZ, path.c_str(), 0)),
            "registering the localized library");
  }
  RegisteredLocale(const RegisteredLocale&) = delete;
  RegisteredLocale& operator=(const RegisteredLocale&) = delete;
  ~RegisteredLocale() { RegDeleteTreeW(HKEY_CLASSES_ROOT, key_.c_str()); }

 private:
  static std::wstring Hex(LCID locale) {
    wchar_t text[16] = {};
    swprintf(text, 16, L"%x", static_cast<unsigned>(locale));
    return text;
  }
  std::wstring key_;
};

// The file beside this program.
std::wstring BesideClient(const wchar_t* name) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

TEST(TypeLibraryTest, TypeInfoComesFromTheLibraryOfTheRequestedLocale) {
  const LCID chinese = MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_DEFAULT);
  const RegisteredLocale localized(chinese, BesideClient(L"QuorinFormat.zh-CN.tlb"));
  const ComPtr<IDispatch> control = NewControl();
  // [the locale asked for, the locale of the library the type info comes from]
  const std::pair<LCID, LCID> cases[] = {
      {chinese, chinese},
      {MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT), LOCALE_NEUTRAL},
      {LOCALE_NEUTRAL, LOCALE_NEUTRAL},
  };
  for (const auto& [asked, served] : cases) {
    SCOPED_TRACE(asked);
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(S_OK, control->GetTypeInfo(0, asked, info.Receive()));
    EXPECT_EQ(L"_DQuorinFormat", Summarize(*info.Get()).name);
    ComPtr<ITypeLib> containing;
    UINT index = 0;
    ASSERT_EQ(S_OK, info->GetContainingTypeLib(containing.Receive(), &index));
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(S_OK, containing->GetLibAttr(&attributes));
    EXPECT_EQ(served, attributes->lcid);
    containing->ReleaseTLibAttr(attributes);
  }
}

}  // namespace
}  // namespace client
