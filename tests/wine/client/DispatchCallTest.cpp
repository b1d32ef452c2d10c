// The control's IDispatch as a C++ host calls it: names found whatever their case, SetWordStyle's
// result left empty, a refused call as DISP_E_EXCEPTION with the cause in EXCEPINFO and the failing
// step in its source, a document that is not an object or refuses IDispatch answered with the
// control's message, the document taken as the IDispatch its object answers, and malformed calls
// refused without reading what they do not hold.
#include <gtest/gtest.h>

#include "control/ControlDispIds.h"
#include "tests/wine/client/CountingSink.h"
#include "tests/wine/client/DocModel.h"
#include "tests/wine/client/Identities.h"
#include "tests/wine/client/MessageBoxCloser.h"
#include "tests/wine/client/StandInDocument.h"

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

TEST_F(DispatchCallTest, TheWordProcessorsRefusalCarriesItsDescriptionWhetherOrNotTheResultIsUsed) {
  // A document whose application has no Version: ExecWordStyle's screen-updating write is refused
  // as a member the word processor lacks. A script that uses the result calls METHOD|PROPERTYGET.
  const RunParameters& p = docModel.Builtin();
  ASSERT_EQ(S_OK, Invoke(*control.Get(), control::method::kSetWordStyleParams, {p.styleinfo, p.pageinfo, p.otherinfo})
                      .status);
  std::vector<Outcome> outcomes;
  for (const WORD flags : {WORD{DISPATCH_METHOD}, WORD{DISPATCH_METHOD | DISPATCH_PROPERTYGET}}) {
    const ComPtr<IDispatch> wps = docModel.Open(JudgmentText(), L"Wps");
    outcomes.push_back(Invoke(*control.Get(), control::method::kExecWordStyle, {wps.Get(), JudgmentSegments()}, flags));
  }
  for (const Outcome& outcome : outcomes) {
    EXPECT_EQ(DISP_E_EXCEPTION, outcome.status);
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, outcome.scode);
    EXPECT_FALSE(outcome.description.empty());
  }
  EXPECT_EQ(outcomes[0].description, outcomes[1].description);
  EXPECT_EQ(outcomes[0].source, outcomes[1].source);
}

TEST_F(DispatchCallTest, ADocumentThatIsNotAnObjectGetsTheMessageAndIsNotFormatted) {
  MessageBoxCloser user;
  const RunParameters& p = docModel.Builtin();
  const struct {
    const char* what;
    Argument document;
  } cases[] = {
      {"empty", Empty{}}, {"null", Null{}}, {"a number", LONG{7}}, {"a text", std::wstring(L"D:\\1.doc")},
      {"a null object", static_cast<IDispatch*>(nullptr)},
  };
  const ShownMessage message{L"QuorinFormat", L"没有取得IDispatchPtr"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome exec = Invoke(*control.Get(), control::method::kExecWordStyle, {c.document, JudgmentSegments()},
                                DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    EXPECT_EQ(S_OK, exec.status);
    EXPECT_EQ(VT_I4, exec.type);
    EXPECT_EQ(0, exec.integer);
    const Outcome set = Invoke(*control.Get(), control::method::kSetWordStyle,
                               {c.document, JudgmentSegments(), p.styleinfo, p.pageinfo, p.otherinfo});
    EXPECT_EQ(S_OK, set.status);
    EXPECT_EQ(VT_EMPTY, set.type);
    EXPECT_EQ((std::vector<ShownMessage>{message, message}), user.TakeClosed());
  }
}

TEST_F(DispatchCallTest, ADocumentThatRefusesIDispatchGetsTheMessageAndIsNeverCalled) {
  // An object whose QueryInterface answers IUnknown only, passed as VT_DISPATCH and as VT_UNKNOWN.
  MessageBoxCloser user;
  const RunParameters& p = docModel.Builtin();
  CountingSink refusing(CountingSink::Answers::UnknownOnly);
  const struct {
    const char* what;
    Argument document;
  } cases[] = {
      {"VT_DISPATCH", static_cast<IDispatch*>(&refusing)},
      {"VT_UNKNOWN", Unknown{&refusing}},
  };
  const ShownMessage message{L"QuorinFormat", L"没有取得IDispatchPtr"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome exec = Invoke(*control.Get(), control::method::kExecWordStyle, {c.document, JudgmentSegments()},
                                DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    EXPECT_EQ(S_OK, exec.status) << std::hex << exec.scode;
    EXPECT_EQ(VT_I4, exec.type);
    EXPECT_EQ(0, exec.integer);
    const Outcome set = Invoke(*control.Get(), control::method::kSetWordStyle,
                               {c.document, JudgmentSegments(), p.styleinfo, p.pageinfo, p.otherinfo});
    EXPECT_EQ(S_OK, set.status) << std::hex << set.scode;
    EXPECT_EQ((std::vector<ShownMessage>{message, message}), user.TakeClosed());
  }
  EXPECT_EQ(0, refusing.Finished()) << "the control called the object that has no IDispatch";
  EXPECT_EQ(0, refusing.References());
}

TEST_F(DispatchCallTest, TheDocumentIsTheIDispatchItsObjectAnswers) {
  // A second dispatch interface of the document passed as VT_DISPATCH: the control asks it for
  // IDispatch and formats through that answer, never through the interface it was given.
  const RunParameters& p = docModel.Builtin();
  const ComPtr<IDispatch> document = docModel.Open(JudgmentText(), L"Word");
  StandInDocument second = StandInDocument::SecondInterface(document.Get());
  EXPECT_EQ(S_OK, Invoke(*control.Get(), control::method::kSetWordStyle,
                         {static_cast<IDispatch*>(&second), JudgmentSegments(), p.styleinfo, p.pageinfo, p.otherinfo})
                      .status);
  EXPECT_EQ(kCourtNameStyle, docModel.ParagraphStyle(document.Get(), 1));
  EXPECT_EQ(0, second.RefusedCalls());
  EXPECT_EQ(0, second.References());
}

TEST_F(DispatchCallTest, AFailureNamesItsStepInTheSourceAndKeepsItsDescription) {
  // The document refuses one of its members: the step that called it fails the method.
  const RunParameters& p = docModel.Builtin();
  const struct {
    DISPID refused;
    const wchar_t* source;
  } cases[] = {
      {0x44D, L"QuorinFormat: SetPageLayout"},             // PageSetup
      {0x04, L"QuorinFormat: PurgePrefixedItems"},         // Bookmarks
      {0x10, L"QuorinFormat: PrepareSegmentParagraphs"},   // Paragraphs (clearing, which uses them first, is guarded)
      {0x13D, L"QuorinFormat: AcceptAllRevisions"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    const ComPtr<IDispatch> document = docModel.Open(JudgmentText(), L"Word");
    StandInDocument refusing = StandInDocument::Forwarding(document.Get(), c.refused);
    const Outcome outcome =
        Invoke(*control.Get(), control::method::kSetWordStyle,
               {static_cast<IDispatch*>(&refusing), JudgmentSegments(), p.styleinfo, p.pageinfo, p.otherinfo});
    EXPECT_EQ(DISP_E_EXCEPTION, outcome.status);
    EXPECT_EQ(StandInDocument::kRefusalCode, outcome.scode);
    EXPECT_EQ(c.source, outcome.source);
    EXPECT_EQ(StandInDocument::kRefusal, outcome.description);
    EXPECT_EQ(1, refusing.RefusedCalls());
  }
  // ExecWordStyle on a document whose application has no ScreenUpdating.
  ASSERT_EQ(S_OK, Invoke(*control.Get(), control::method::kSetWordStyleParams, {p.styleinfo, p.pageinfo, p.otherinfo})
                      .status);
  const ComPtr<IDispatch> wps = docModel.Open(JudgmentText(), L"Wps");
  const Outcome exec = Invoke(*control.Get(), control::method::kExecWordStyle, {wps.Get(), JudgmentSegments()});
  EXPECT_EQ(DISP_E_EXCEPTION, exec.status);
  EXPECT_EQ(L"QuorinFormat: ScreenUpdating", exec.source);
}

TEST_F(DispatchCallTest, MalformedCallsAreRefusedWithoutReadingWhatTheyLack) {
  // The control and one of docmodel's objects: every IDispatch of ours shares the entry.
  const ComPtr<IDispatch> document = docModel.Open(JudgmentText(), L"Word");
  DISPID putId = DISPID_PROPERTYPUT;
  VARIANT value;
  VariantInit(&value);
  const struct {
    const char* what;
    DISPPARAMS params;
    WORD flags;
  } calls[] = {
      {"named arguments without their DISPIDs", {&value, nullptr, 1, 1}, DISPATCH_METHOD},
      {"a put without the DISPID of its value", {&value, nullptr, 1, 1}, DISPATCH_PROPERTYPUT},
      {"more named arguments than arguments", {nullptr, &putId, 0, 1}, DISPATCH_PROPERTYPUT},
      {"arguments without their array", {nullptr, nullptr, 2, 0}, DISPATCH_METHOD},
  };
  for (IDispatch* target : {control.Get(), document.Get()}) {
    for (const auto& call : calls) {
      SCOPED_TRACE(call.what);
      DISPPARAMS params = call.params;
      EXPECT_EQ(E_INVALIDARG, target->Invoke(1, IID_NULL, 0, call.flags, &params, nullptr, nullptr, nullptr));
    }
    LPOLESTR nullName[] = {nullptr};
    LPOLESTR nullSecondName[] = {const_cast<LPOLESTR>(L"Name"), nullptr};
    DISPID ids[2] = {0, 0};
    EXPECT_EQ(E_POINTER, target->GetIDsOfNames(IID_NULL, nullName, 1, 0, ids));
    EXPECT_EQ(E_POINTER, target->GetIDsOfNames(IID_NULL, nullSecondName, 2, 0, ids));
  }
}

TEST_F(DispatchCallTest, AByReferenceArgumentIsFollowedOneLevelOnly) {
  // SetWordStyleParams with its styleinfo passed as VT_BYREF|VT_VARIANT to `first`.
  const RunParameters& p = docModel.Builtin();
  const auto call = [&](VARIANT& first, UINT* argumentError) {
    Arguments args{Empty{}, p.pageinfo, p.otherinfo};
    DISPPARAMS params = args.Params();
    V_VT(&params.rgvarg[2]) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&params.rgvarg[2]) = &first;
    return control->Invoke(control::method::kSetWordStyleParams, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr,
                           nullptr, argumentError);
  };
  VARIANT styles, toStyles, self, toOther, other;
  V_VT(&styles) = VT_BSTR;
  V_BSTR(&styles) = SysAllocStringLen(p.styleinfo.data(), static_cast<UINT>(p.styleinfo.size()));
  V_VT(&toStyles) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&toStyles) = &styles;
  V_VT(&self) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&self) = &self;
  V_VT(&toOther) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&toOther) = &other;
  V_VT(&other) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&other) = &toOther;
  const struct {
    const char* what;
    VARIANT& referenced;
    HRESULT expected;
  } cases[] = {
      {"one level", styles, S_OK},
      {"two levels", toStyles, DISP_E_TYPEMISMATCH},
      {"a reference to itself", self, DISP_E_TYPEMISMATCH},
      {"two references to each other", toOther, DISP_E_TYPEMISMATCH},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UINT argumentError = 99;
    EXPECT_EQ(c.expected, call(c.referenced, &argumentError));
    if (FAILED(c.expected)) {
      EXPECT_EQ(2u, argumentError) << "the slot of the first argument";
    }
  }
  VariantClear(&styles);
}

TEST_F(DispatchCallTest, OnlyTheSevenDispidsAreMembers) {
  for (const DISPID id : {0, 8, -1}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, Invoke(*control.Get(), id).status);
  }
}

}  // namespace
}  // namespace client
