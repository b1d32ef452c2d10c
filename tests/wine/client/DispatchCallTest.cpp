// The control's IDispatch as a C++ host calls it: names found whatever their case, SetWordStyle's
// result left empty, and a refused call as DISP_E_EXCEPTION with the cause in EXCEPINFO.
#include <gtest/gtest.h>

#include "tests/wine/client/DocModel.h"
#include "tests/wine/client/Identities.h"

namespace client {
namespace {

class DispatchCallTest : public testing::Test {
 protected:
  DocModel docModel;
  ComPtr<IDispatch> control = NewControl();
};

TEST_F(DispatchCallTest, TheDispatchInterfaceAnswersToItsOwnIid) {
  // What a C++ host's smart pointer generated from the type library asks for.
  EXPECT_EQ(control.Get(), Query<IDispatch>(control.Get(), ParseGuid(kDispatchIid)).Get());
}

TEST_F(DispatchCallTest, NamesAreFoundWhateverTheirCase) {
  const struct {
    const wchar_t* name;
    DISPID id;
  } cases[] = {
      {L"GetCtrlGuid", 1}, {L"getversion", 2},   {L"EXECWORDSTYLE", 3},    {L"SetWordStyleParams", 4},
      {L"gEtGuId", 5},     {L"setwordstyle", 6}, {L"GetDocAppVersion", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.id, IdOfName(*control.Get(), c.name));
  }
}

TEST_F(DispatchCallTest, UnknownNamesAreRefused) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(L"SetWordStyles")};
  DISPID id = 0;
  EXPECT_EQ(DISP_E_UNKNOWNNAME, control->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
  EXPECT_EQ(DISPID_UNKNOWN, id);
  // The methods take no named arguments: the member is found, its parameter name is not.
  LPOLESTR withParameter[] = {const_cast<LPOLESTR>(L"SetWordStyle"), const_cast<LPOLESTR>(L"seginfo")};
  DISPID ids[2] = {0, 0};
  EXPECT_EQ(DISP_E_UNKNOWNNAME, control->GetIDsOfNames(IID_NULL, withParameter, 2, 0, ids));
  EXPECT_EQ(6, ids[0]);
  EXPECT_EQ(DISPID_UNKNOWN, ids[1]);
}

TEST_F(DispatchCallTest, SetWordStyleLeavesTheResultEmpty) {
  // A script's call whose result is used comes as METHOD|PROPERTYGET, a C++ host's as METHOD.
  const RunParameters& p = docModel.Builtin();
  for (const WORD flags : {WORD{DISPATCH_METHOD}, WORD{DISPATCH_METHOD | DISPATCH_PROPERTYGET}}) {
    SCOPED_TRACE(flags);
    const ComPtr<IDispatch> document = docModel.Open(JudgmentText(), L"Word");
    Arguments args{document.Get(), JudgmentSegments(), p.styleinfo, p.pageinfo, p.otherinfo};
    DISPPARAMS params = args.Params();
    VARIANT result;
    V_VT(&result) = VT_I4;  // stale contents the callee must replace
    V_I4(&result) = 42;
    EXPECT_EQ(S_OK, control->Invoke(6, IID_NULL, 0, flags, &params, &result, nullptr, nullptr));
    EXPECT_EQ(VT_EMPTY, V_VT(&result));
    EXPECT_EQ(kCourtNameStyle, docModel.ParagraphStyle(document.Get(), 1));
  }
}

TEST_F(DispatchCallTest, AMalformedStringFailsWithItsDescription) {
  const RunParameters& p = docModel.Builtin();
  const Outcome outcome = Invoke(*control.Get(), 4, {std::wstring(kMalformedStyleInfo), p.pageinfo, p.otherinfo});
  EXPECT_EQ(DISP_E_EXCEPTION, outcome.status);
  EXPECT_EQ(E_INVALIDARG, outcome.scode);
  EXPECT_EQ(L"QuorinFormat", outcome.source);
  EXPECT_NE(std::wstring::npos, outcome.description.find(L"styleinfo")) << outcome.description;
  EXPECT_NE(std::wstring::npos, outcome.description.find(L"required")) << outcome.description;
}

TEST_F(DispatchCallTest, WithoutExcepInfoAFailureIsStillAFailure) {
  const RunParameters& p = docModel.Builtin();
  Arguments args{std::wstring(kMalformedStyleInfo), p.pageinfo, p.otherinfo};
  DISPPARAMS params = args.Params();
  VARIANT result;
  VariantInit(&result);
  const HRESULT status = control->Invoke(4, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
  EXPECT_TRUE(FAILED(status));
  EXPECT_EQ(VT_EMPTY, V_VT(&result));
}

TEST_F(DispatchCallTest, TheWordProcessorsRefusalCarriesItsDescription) {
  // A document whose application has no Version: ExecWordStyle's screen-updating write is refused.
  const RunParameters& p = docModel.Builtin();
  ASSERT_EQ(S_OK, Invoke(*control.Get(), 4, {p.styleinfo, p.pageinfo, p.otherinfo}).status);
  const Outcome outcome = Invoke(*control.Get(), 3, {docModel.Open(JudgmentText(), L"Wps").Get(), JudgmentSegments()});
  EXPECT_EQ(DISP_E_EXCEPTION, outcome.status);
  EXPECT_TRUE(FAILED(outcome.scode));
  EXPECT_FALSE(outcome.description.empty());
}

TEST_F(DispatchCallTest, OnlyTheSevenDispidsAreMembers) {
  for (const DISPID id : {0, 8, -1}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, Invoke(*control.Get(), id).status);
  }
}

}  // namespace
}  // namespace client
