// FinishWordStyleEvent through the control's connection point: every advised sink is called
// before the formatting call returns, a refused run fires nothing, and Unadvise (or the control's
// end) gives the sink back.
#include <functional>

#include <gtest/gtest.h>

#include "tests/wine/client/CountingSink.h"
#include "tests/wine/client/DocModel.h"
#include "tests/wine/client/Identities.h"
#include "tests/wine/client/Module.h"

namespace client {
namespace {

class FinishWordStyleEventTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto container = Query<IConnectionPointContainer>(control.Get(), IID_IConnectionPointContainer);
    ASSERT_EQ(S_OK, container->FindConnectionPoint(ParseGuid(kEventIid), point.Receive()));
  }

  DWORD Advise(CountingSink& sink) {
    DWORD cookie = 0;
    EXPECT_EQ(S_OK, point->Advise(&sink, &cookie));
    EXPECT_NE(0u, cookie);
    return cookie;
  }

  Outcome SetWordStyle(IDispatch* document) {
    const RunParameters& p = docModel.Builtin();
    return Call(*control.Get(), L"SetWordStyle", {document, JudgmentSegments(), p.styleinfo, p.pageinfo, p.otherinfo});
  }

  Outcome ExecWordStyle(IDispatch* document) {
    const RunParameters& p = docModel.Builtin();
    const Outcome kept = Call(*control.Get(), L"SetWordStyleParams", {p.styleinfo, p.pageinfo, p.otherinfo});
    EXPECT_EQ(S_OK, kept.status);
    return Call(*control.Get(), L"ExecWordStyle", {document, JudgmentSegments()});
  }

  // Declared first so that they outlive the control, which may still hold them.
  CountingSink first{CountingSink::Answers::EventInterface};
  CountingSink second{CountingSink::Answers::DispatchOnly};
  DocModel docModel;
  ComPtr<IDispatch> control = NewControl();
  ComPtr<IConnectionPoint> point;
};

TEST_F(FinishWordStyleEventTest, EveryRunReachesEveryAdvisedSinkBeforeItReturns) {
  Advise(first);
  Advise(second);
  struct Run {
    const char* what;
    std::function<Outcome()> call;
  };
  const Run runs[] = {
      {"SetWordStyle, Word profile", [&] { return SetWordStyle(docModel.Open(JudgmentText(), L"Word").Get()); }},
      {"SetWordStyle, WPS profile", [&] { return SetWordStyle(docModel.Open(JudgmentText(), L"Wps").Get()); }},
      {"ExecWordStyle", [&] { return ExecWordStyle(docModel.Open(JudgmentText(), L"Word").Get()); }},
  };
  int expected = 0;
  for (const Run& run : runs) {
    SCOPED_TRACE(run.what);
    const Outcome outcome = run.call();
    ++expected;
    EXPECT_EQ(S_OK, outcome.status) << outcome.description;
    EXPECT_EQ(expected, first.Finished());
    EXPECT_EQ(expected, second.Finished());
  }
  EXPECT_EQ(0u, first.LastArgumentCount());
  EXPECT_EQ(DISPATCH_METHOD, second.LastFlags());
}

TEST_F(FinishWordStyleEventTest, TheEventFollowsAFinishedDocument) {
  Advise(first);
  const ComPtr<IDispatch> document = docModel.Open(JudgmentText(), L"Word");
  ASSERT_EQ(S_OK, SetWordStyle(document.Get()).status);
  ASSERT_EQ(1, first.Finished());
  EXPECT_EQ(kCourtNameStyle, docModel.ParagraphStyle(document.Get(), 1));
}

TEST_F(FinishWordStyleEventTest, RefusedRunsFireNothing) {
  Advise(first);
  // ExecWordStyle stops at the screen-updating write of a document without an application version.
  EXPECT_EQ(DISP_E_EXCEPTION, ExecWordStyle(docModel.Open(JudgmentText(), L"Wps").Get()).status);
  const RunParameters& p = docModel.Builtin();
  const Outcome malformed = Call(*control.Get(), L"SetWordStyle", {docModel.Open(JudgmentText(), L"Word").Get(),
                                                                   JudgmentSegments(), std::wstring(kMalformedStyleInfo),
                                                                   p.pageinfo, p.otherinfo});
  EXPECT_EQ(DISP_E_EXCEPTION, malformed.status);
  EXPECT_EQ(0, first.Finished());
}

TEST_F(FinishWordStyleEventTest, UnadviseStopsDeliveryAndGivesTheSinkBack) {
  const DWORD firstCookie = Advise(first);
  const DWORD secondCookie = Advise(second);
  EXPECT_NE(firstCookie, secondCookie);
  EXPECT_EQ(S_OK, point->Unadvise(firstCookie));
  EXPECT_EQ(0, first.References());
  EXPECT_EQ(CONNECT_E_NOCONNECTION, point->Unadvise(firstCookie));

  ASSERT_EQ(S_OK, SetWordStyle(docModel.Open(JudgmentText(), L"Word").Get()).status);
  EXPECT_EQ(0, first.Finished());
  EXPECT_EQ(1, second.Finished());

  EXPECT_EQ(S_OK, point->Unadvise(secondCookie));
  EXPECT_EQ(0, second.References());
}

TEST_F(FinishWordStyleEventTest, ASinkMayUnadviseItselfAndDropTheControlFromTheEvent) {
  // As a page's one-shot handler does: disconnect, then let go of the control, all mid-call. The
  // control must live on until its call returns.
  const ControlModule module;
  const DWORD firstCookie = Advise(first);
  Advise(second);
  first.OnFinished([&] {
    EXPECT_EQ(S_OK, point->Unadvise(firstCookie));
    point.Reset();
    control.Reset();  // the last reference
    EXPECT_EQ(S_FALSE, module.CanUnloadNow()) << "the control ended inside its own call";
  });
  IDispatch& target = *control.Get();
  const ComPtr<IDispatch> document = docModel.Open(JudgmentText(), L"Word");
  const RunParameters& p = docModel.Builtin();
  EXPECT_EQ(S_OK, Call(target, L"SetWordStyle", {document.Get(), JudgmentSegments(), p.styleinfo, p.pageinfo,
                                                 p.otherinfo})
                      .status);
  EXPECT_EQ(1, first.Finished());
  EXPECT_EQ(1, second.Finished()) << "a sink later in line still gets the event";
  EXPECT_EQ(0, first.References());
  EXPECT_EQ(0, second.References()) << "the control ended when the call returned";
  EXPECT_EQ(S_OK, module.CanUnloadNow());
}

TEST_F(FinishWordStyleEventTest, ReleasingTheControlGivesBackSinksStillAdvised) {
  Advise(first);
  Advise(second);
  point.Reset();
  control.Reset();
  EXPECT_EQ(0, first.References());
  EXPECT_EQ(0, second.References());
}

TEST_F(FinishWordStyleEventTest, TheConnectionPointNamesItsInterfaceAndContainer) {
  IID iid{};
  EXPECT_EQ(S_OK, point->GetConnectionInterface(&iid));
  EXPECT_TRUE(iid == ParseGuid(kEventIid));
  ComPtr<IConnectionPointContainer> container;
  ASSERT_EQ(S_OK, point->GetConnectionPointContainer(container.Receive()));
  // The same object: identity is the IUnknown.
  EXPECT_EQ(Query<IUnknown>(control.Get(), IID_IUnknown).Get(), Query<IUnknown>(container.Get(), IID_IUnknown).Get());
}

TEST_F(FinishWordStyleEventTest, RefusesOtherInterfacesAndSinksWithoutDispatch) {
  const auto container = Query<IConnectionPointContainer>(control.Get(), IID_IConnectionPointContainer);
  ComPtr<IConnectionPoint> other;
  EXPECT_EQ(CONNECT_E_NOCONNECTION, container->FindConnectionPoint(IID_IPropertyNotifySink, other.Receive()));
  EXPECT_FALSE(other);

  CountingSink mute(CountingSink::Answers::UnknownOnly);
  DWORD cookie = 1;
  EXPECT_EQ(CONNECT_E_CANNOTCONNECT, point->Advise(&mute, &cookie));
  EXPECT_EQ(0u, cookie);
  EXPECT_EQ(0, mute.References());
}

}  // namespace
}  // namespace client
