#include <gtest/gtest.h>

#include <string>

#include "ControlHost.h"
#include "DocumentHost.h"
#include "automation/AutomationError.h"
#include "automation/DispatchRefusal.h"
#include "automation/WordDispIds.h"
#include "control/ControlDispIds.h"
#include "control/DispatchTable.h"
#include "control/MethodFailure.h"
#include "params/BuiltinParameters.h"
#include "params/InvalidArgument.h"
#include "params/ParseStyleList.h"
#include "unicode/Utf.h"

namespace control::test {
namespace {

using automation::AutomationError;
using automation::InvokeKind;
using automation::Variant;
namespace status = automation::status;

const std::u16string kCtrlGuid = u"1.0.0.15c3e7a10-6b2d-4f81-9e4a-2d7c0b8f3a61";

TEST(DispatchTable, DeclaresTheSevenMethods) {
  struct Expected {
    automation::DispId id;
    std::u16string_view name;
    std::vector<std::u16string_view> parameters;
  };
  const Expected expected[] = {
      {1, u"GetCtrlGuid", {}},
      {2, u"GetVersion", {}},
      {3, u"ExecWordStyle", {u"document", u"seginfo"}},
      {4, u"SetWordStyleParams", {u"styleinfo", u"pageinfo", u"otherinfo"}},
      {5, u"GetGuid", {}},
      {6, u"SetWordStyle", {u"document", u"seginfo", u"styleinfo", u"pageinfo", u"otherinfo"}},
      {7, u"GetDocAppVersion", {}},
  };
  const auto methods = DispatchMethods();
  ASSERT_EQ(methods.size(), std::size(expected));
  ControlHost host;
  for (std::size_t i = 0; i < methods.size(); ++i) {
    EXPECT_EQ(methods[i].id, expected[i].id);
    EXPECT_EQ(methods[i].name, expected[i].name);
    // All methods: a call that may be a method or a property read (a script using the result) is
    // made as the method.
    EXPECT_EQ(methods[i].kind, InvokeKind::Method) << methods[i].id;
    EXPECT_EQ(host.ctrl.Get()->KindOf(methods[i].id), InvokeKind::Method) << methods[i].id;
    std::vector<std::u16string_view> names;
    for (const auto& p : methods[i].parameters) names.push_back(p.name);
    EXPECT_EQ(names, expected[i].parameters) << methods[i].id;
  }
  // The one method whose declared result is never returned.
  EXPECT_EQ(FindMethod(6)->result, ResultType::None);
  EXPECT_EQ(FindMethod(6)->declaredResult, ResultType::Int32);
}

TEST(DispatchEntry, NamesResolveIgnoringLetterCase) {
  ControlHost host;
  EXPECT_EQ(host.ctrl.Get()->IdOfName(u"setwordstyle"), 6);
  EXPECT_EQ(host.ctrl.Get()->IdOfName(u"GETDOCAPPVERSION"), 7);
  EXPECT_EQ(host.ctrl.Get()->IdOfName(u"SetWordStyles"), -1);
  EXPECT_EQ(host.CallByName(u"getctrlguid"), Variant::Text(kCtrlGuid));
}

TEST(DispatchEntry, EveryMethodAnswersByNameAsByDispid) {
  DocumentHost doc(docmodel::HostProfile::Word, {Para(u"甲"), Para(u"乙")});
  doc.processor.MapPath(u"D:\\1.doc", params::SampleParagraphs());
  doc.host.registry.AddKey(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\winword.exe\\");
  doc.host.registry.SetValue(u"SOFTWARE\\Microsoft\\Office\\12.0\\Word\\InstallRoot\\", u"Path", u"C:\\Office12\\");
  const Variant document = doc.document.AsArgument(), seginfo = Variant::Text(SegInfo(doc.segments));
  const Variant styles = Variant::Text(params::DefaultStyleList()), pages = Variant::Text(params::DefaultPageList());
  struct Case {
    std::u16string_view name;  // in a letter case a script might write
    automation::DispId id;
    std::vector<Variant> args;
    Variant expected;
  };
  const Case cases[] = {
      {u"getctrlguid", 1, {}, Variant::Text(kCtrlGuid)},
      {u"GETVERSION", 2, {}, Variant::Text(u"1.0.2.3")},
      {u"execWordStyle", 3, {document, seginfo}, Variant::I4(1)},
      {u"SetWordStyleParams", 4, {styles, pages, Variant::Text(u"")}, Variant::I4(0)},
      {u"getguid", 5, {}, Variant::Text(u"word")},
      {u"SETWORDSTYLE", 6, {document, seginfo, styles, pages, Variant::Text(u"")}, Variant()},
      {u"GetDocAppversion", 7, {}, Variant::Text(u"12.0")},
  };
  for (const auto& c : cases) {
    const std::string name = unicode::ToUtf8(c.name);
    EXPECT_EQ(doc.host.ctrl.Get()->IdOfName(c.name), c.id) << name;
    EXPECT_EQ(doc.host.CallByName(c.name, c.args), c.expected) << name;
    EXPECT_EQ(doc.host.ctrl.Call<Variant>(c.id, c.args), c.expected) << name;
  }
  EXPECT_TRUE(doc.host.messages.Messages().empty());
}

TEST(DispatchEntry, GetCtrlGuidIsTheVersionFollowedByTheClassId) {
  ControlHost host;
  const auto first = host.ctrl.Call<Variant>(method::kGetCtrlGuid, {});
  EXPECT_EQ(first, Variant::Text(kCtrlGuid));
  EXPECT_EQ(kCtrlGuid.size(), 43u);
  EXPECT_EQ(host.ctrl.Call<Variant>(method::kGetCtrlGuid, {}), first);
}

TEST(DispatchEntry, RefusesCallsThatDoNotMatchTheTableNamingTheArgumentAtFault) {
  ControlHost host;
  const auto& ctrl = host.ctrl;
  const Variant empty = Variant::Text(u""), object = ctrl.AsArgument();
  struct Case {
    const char* what;
    automation::DispId id;
    InvokeKind kind;
    std::vector<Variant> args;
    std::int32_t code;
    int argument;
  };
  const Case cases[] = {
      {"no such DISPID", 8, InvokeKind::Method, {}, status::kMemberNotFound, -1},
      {"a method read as a property", method::kGetCtrlGuid, InvokeKind::Get, {}, status::kMemberNotFound, -1},
      {"a method written as a property", method::kGetCtrlGuid, InvokeKind::Put, {Variant::I4(1)},
       status::kMemberNotFound, -1},
      {"an argument too many", method::kGetCtrlGuid, InvokeKind::Method, {Variant::I4(1)}, status::kBadParamCount, -1},
      {"an argument short", method::kSetWordStyleParams, InvokeKind::Method, {empty, empty}, status::kBadParamCount,
       -1},
      {"no arguments", method::kSetWordStyle, InvokeKind::Method, {}, status::kBadParamCount, -1},
      {"an object for a text", method::kSetWordStyleParams, InvokeKind::Method, {empty, object, empty},
       status::kTypeMismatch, 1},
      {"an object by reference for a text", method::kExecWordStyle, InvokeKind::Method,
       {Variant(), Variant::ByRef(object)}, status::kTypeMismatch, 1},
  };
  for (const Case& c : cases) {
    try {
      ctrl.Invoke(c.id, c.kind, c.args);
      ADD_FAILURE() << c.what << ": not refused";
    } catch (const MethodFailure&) {
      ADD_FAILURE() << c.what << ": refusal reported as a failure of the method";
    } catch (const automation::DispatchRefusal& refusal) {
      EXPECT_EQ(refusal.Code(), c.code) << c.what;
      EXPECT_EQ(refusal.Argument(), c.argument) << c.what;
      EXPECT_FALSE(refusal.Description().empty()) << c.what;
    }
  }
}

TEST(DispatchEntry, AFailedMethodKeepsItsCausesCodeAndDescription) {
  // The WPS profile's application has no ScreenUpdating, which ExecWordStyle writes first: the
  // cause is a member the word processor lacks, the very code a refusal of the control carries.
  DocumentHost doc(docmodel::HostProfile::Wps, {Para(u"甲")});
  std::u16string cause;
  try {
    doc.document.Get<automation::AutomationObject>(automation::disp::document::PrimaryApplication)
        .Put(automation::disp::application::ScreenUpdating, Variant::Bool(false));
  } catch (const AutomationError& error) {
    ASSERT_EQ(error.Code(), status::kMemberNotFound);
    cause = error.Description();
  }
  ASSERT_FALSE(cause.empty());
  try {
    doc.ExecWordStyle();
    FAIL() << "ExecWordStyle on a document without ScreenUpdating did not fail";
  } catch (const MethodFailure& failure) {
    EXPECT_EQ(failure.Code(), status::kMemberNotFound);
    EXPECT_EQ(failure.Description(), cause);
  }
}

TEST(DispatchEntry, ParameterErrorReachesTheHostWithItsOwnDescription) {
  const std::u16string badStyles = u"CourtName▼1|2";
  std::u16string parserMessage;
  try {
    params::StyleTable scratch;
    params::ParseStyleList(badStyles, scratch);
  } catch (const params::InvalidArgument& error) {
    parserMessage = error.Description();
  }
  ASSERT_FALSE(parserMessage.empty());

  ControlHost host;
  try {
    host.CallByName(u"SetWordStyleParams", {Variant::Text(badStyles), Variant::Text(u""), Variant::Text(u"")});
    FAIL() << "the parse failure did not fail the call";
  } catch (const MethodFailure& error) {
    EXPECT_EQ(error.Description(), parserMessage);
    EXPECT_EQ(error.Code(), status::kInvalidArgument);
    EXPECT_EQ(error.Source(), u"QuorinFormat");
  }
}

TEST(DispatchEntry, SetWordStyleParamsAnswersZeroAsI4AndTakesTextLikeArguments) {
  ControlHost host;
  // Numbers and empty variants convert to text as the platform converts them.
  const auto result = host.ctrl.Call<Variant>(
      method::kSetWordStyleParams,
      {Variant::ByRef(Variant::Text(params::DefaultStyleList())), Variant::I4(0), Variant()});
  EXPECT_EQ(result, Variant::I4(0));
}

}  // namespace
}  // namespace control::test
