#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocumentHost.h"
#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "control/ControlDispIds.h"
#include "control/MethodFailure.h"
#include "docmodel/objects/FaultPlan.h"
#include "params/BuiltinParameters.h"
#include "unicode/Utf.h"

namespace control::test {
namespace {

using automation::Variant;
using docmodel::HostProfile;
namespace disp = automation::disp;

constexpr float kSampleTopMargin = 70.9f;  // of the built-in page list

std::vector<Segment> Marked(const std::vector<std::u16string>& marks) {
  std::vector<Segment> segments;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    segments.push_back(Para(u"第" + unicode::FromUtf8(std::to_string(i + 1)) + u"段", marks[i]));
  }
  return segments;
}

// The three ways a document reaches the driver: Word-like (Primary), WPS-like (Fallback), and
// Word-like whose Version read fails, which the probe also sends down the Fallback path.
enum class Route { Word, Wps, WordWithoutVersion };

std::unique_ptr<DocumentHost> HostFor(Route route, const std::vector<Segment>& segments) {
  auto host = std::make_unique<DocumentHost>(route == Route::Wps ? HostProfile::Wps : HostProfile::Word, segments);
  if (route == Route::WordWithoutVersion) host->processor.Faults().FailMember(u"Application", u"Version");
  return host;
}

struct MarksCase {
  const char* name;
  std::vector<std::u16string> marks;
  std::vector<int> boldKeptPrimary;
  std::vector<int> boldKeptFallback;
};

TEST(SetWordStyle, ClearsTheFormattingOfParagraphsNoMarkExemptsPerBinding) {
  const MarksCase cases[] = {
      {"no marks: the whole content", {u"", u"", u"", u""}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"t and p", {u"t", u"", u"p", u""}, {1, 0, 1, 0}, {1, 0, 1, 0}},
      {"s counts only in Primary", {u"", u"s", u"", u""}, {0, 1, 0, 0}, {0, 0, 0, 0}},
      {"marks compare exactly", {u"T", u"x", u"S", u"tp"}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    for (const Route route : {Route::Word, Route::Wps, Route::WordWithoutVersion}) {
      const auto host = HostFor(route, Marked(c.marks));
      host->BoldEverything();
      CountingSink sink;
      host->host.Control().ConnectSink(std::shared_ptr<EventSink>(&sink, [](EventSink*) {}));
      EXPECT_EQ(host->SetWordStyle(), Variant()) << c.name;
      const auto& expected = route == Route::Word ? c.boldKeptPrimary : c.boldKeptFallback;
      EXPECT_EQ(host->BoldPerParagraph(), expected) << c.name << " route " << static_cast<int>(route);
      EXPECT_EQ(sink.events, 1) << c.name;
      EXPECT_FLOAT_EQ(host->View().PageSetup().topMargin, kSampleTopMargin) << c.name;
    }
  }
}

TEST(SetWordStyle, BindingDecidesHowTheApplicationIsReachedAndScreenUpdating) {
  for (const Route route : {Route::Word, Route::Wps, Route::WordWithoutVersion}) {
    const auto host = HostFor(route, Marked({u"", u""}));
    host->SetWordStyle();
    const auto& journal = host->processor.Journal();
    const bool primary = route == Route::Word;
    EXPECT_EQ(journal.Of(u"Document", u"Application").empty(), primary) << static_cast<int>(route);
    EXPECT_EQ(journal.Of(u"Application", u"ScreenUpdating").size(), primary ? 1u : 0u);
  }
}

TEST(SetWordStyle, OneRefusedClearIsSkippedInPrimaryButEndsClearingInFallback) {
  // Paragraph 1 is exempt, so paragraphs 3 and 2 are cleared one by one, 3 first.
  for (const HostProfile profile : {HostProfile::Word, HostProfile::Wps}) {
    DocumentHost twin(profile, Marked({u"t", u"", u""}));
    twin.BoldEverything();
    twin.SetWordStyle();
    const auto firstClear = CallNumberOf(twin.processor.Journal(), u"Selection", u"ClearFormatting");

    DocumentHost host(profile, Marked({u"t", u"", u""}));
    host.BoldEverything();
    host.processor.Faults().FailCall(firstClear);
    EXPECT_NO_THROW(host.SetWordStyle());
    const std::vector<int> expected =
        profile == HostProfile::Word ? std::vector<int>{1, 0, 1} : std::vector<int>{1, 1, 1};
    EXPECT_EQ(host.BoldPerParagraph(), expected);
    EXPECT_FLOAT_EQ(host.View().PageSetup().topMargin, kSampleTopMargin);
  }
}

TEST(SetWordStyle, AMissingParagraphEndsClearingAndThePageLayoutStillRuns) {
  auto segments = Marked({u"t", u"", u""});
  DocumentHost host(HostProfile::Word, segments);
  segments.push_back(Para(u"没有的段"));
  host.segments = segments;  // four records for three paragraphs
  host.BoldEverything();
  EXPECT_THROW(host.SetWordStyle(), MethodFailure);  // the preparation meets the missing paragraph
  EXPECT_EQ(host.BoldPerParagraph(), (std::vector<int>{1, 1, 1}));
  EXPECT_FLOAT_EQ(host.View().PageSetup().topMargin, kSampleTopMargin);
}

TEST(SetWordStyle, AStepFailureAfterClearingFailsTheCallWithItsDescriptionAndNamesTheStep) {
  struct Case {
    HostProfile profile;
    std::u16string object, member;
    std::u16string source;  // the step that failed, after the module's name
  };
  for (const auto& c : {Case{HostProfile::Word, u"Document", u"AcceptAllRevisions", u"QuorinFormat: AcceptAllRevisions"},
                        Case{HostProfile::Wps, u"Document", u"AcceptAllRevisions", u"QuorinFormat: AcceptAllRevisions"},
                        Case{HostProfile::Word, u"Bookmarks", u"Add", u"QuorinFormat: PrepareSegmentParagraphs"},
                        Case{HostProfile::Wps, u"Style", u"NameLocal", u"QuorinFormat: PurgePrefixedItems"}}) {
    DocumentHost host(c.profile, Marked({u"", u""}));
    CountingSink sink;
    host.host.Control().ConnectSink(std::shared_ptr<EventSink>(&sink, [](EventSink*) {}));
    host.processor.Faults().FailMember(c.object, c.member);
    try {
      host.SetWordStyle();
      ADD_FAILURE() << "the failure did not reach the host";
    } catch (const MethodFailure& error) {
      EXPECT_EQ(error.Code(), docmodel::FaultPlan::kInjectedCode);
      EXPECT_NE(error.Description().find(c.object + u"." + c.member), std::u16string::npos);
      EXPECT_EQ(error.Source(), c.source);
    }
    EXPECT_EQ(sink.events, 0);
    EXPECT_EQ(host.processor.Journal().Of(u"Application", u"ScreenUpdating").size(), 0u);
    // What completed stays.
    EXPECT_FLOAT_EQ(host.View().PageSetup().topMargin, kSampleTopMargin);
  }
}

TEST(SetWordStyle, AFailingApplicationGetFailsTheCallBeforeAnyFormatting) {
  for (const HostProfile profile : {HostProfile::Word, HostProfile::Wps}) {
    DocumentHost host(profile, Marked({u"", u""}));
    const std::string before = host.Dump();
    // Primary: the property DISPID 1 of the probe, the first call; Fallback: Document.Application.
    if (profile == HostProfile::Word) {
      host.processor.Faults().FailCall(1);
    } else {
      host.processor.Faults().FailMember(u"Document", u"Application");
    }
    EXPECT_THROW(host.SetWordStyle(), MethodFailure);
    EXPECT_EQ(host.Dump(), before);
  }
}

TEST(FormattingMethods, AParseFailureLeavesTheDocumentUntouched) {
  DocumentHost host(HostProfile::Word, Marked({u"", u""}));
  CountingSink sink;
  host.host.Control().ConnectSink(std::shared_ptr<EventSink>(&sink, [](EventSink*) {}));
  const std::string before = host.Dump();
  const auto doc = host.document.AsArgument();
  const std::u16string fiveFields = u"0▼甲▼Plain▼甲▼0";
  EXPECT_THROW(host.host.ctrl.Call(method::kSetWordStyle, {doc, Variant::Text(fiveFields), Variant::Text(u""),
                                                           Variant::Text(u""), Variant::Text(u"")}),
               MethodFailure);
  EXPECT_THROW(host.host.ctrl.Call(method::kExecWordStyle, {doc, Variant::Text(fiveFields)}), MethodFailure);
  host.segments = Marked({u"", u""});
  EXPECT_THROW(host.host.ctrl.Call(method::kSetWordStyle,
                                   {doc, Variant::Text(SegInfo(host.segments)), Variant::Text(u"Plain▼1|2"),
                                    Variant::Text(u""), Variant::Text(u"")}),
               MethodFailure);
  EXPECT_EQ(host.processor.Journal().Size(), 0u);
  EXPECT_EQ(host.Dump(), before);
  EXPECT_EQ(sink.events, 0);
}

TEST(FormattingMethods, ADocumentWithoutAutomationInterfaceShowsTheMessageAndFormatsNothing) {
  const Variant notDocuments[] = {Variant(), Variant::Object({}), Variant::Text(u"D:\\1.doc"), Variant::I4(7)};
  for (const Variant& notDocument : notDocuments) {
    DocumentHost host(HostProfile::Word, Marked({u""}));
    CountingSink sink;
    host.host.Control().ConnectSink(std::shared_ptr<EventSink>(&sink, [](EventSink*) {}));
    const auto seginfo = Variant::Text(SegInfo(host.segments));
    EXPECT_EQ(host.host.ctrl.Call<Variant>(method::kSetWordStyle, {notDocument, seginfo,
                                                                   Variant::Text(params::DefaultStyleList()),
                                                                   Variant::Text(u""), Variant::Text(u"")}),
              Variant());
    EXPECT_EQ(host.host.ctrl.Call<Variant>(method::kExecWordStyle, {notDocument, seginfo}), Variant::I4(0));
    EXPECT_EQ(host.host.messages.Messages(),
              (std::vector<std::u16string>{u"没有取得IDispatchPtr", u"没有取得IDispatchPtr"}))
        << notDocument.TypeName();
    EXPECT_EQ(sink.events, 0);
    EXPECT_EQ(host.processor.Journal().Size(), 0u);
    // The strings were parsed before the document was looked at.
    EXPECT_EQ(host.host.Control().State().segmentTable->size(), 1u);
  }
}

TEST(ExecWordStyle, FormatsWithTheKeptParametersWithScreenUpdatingOffDuringThePass) {
  DocumentHost host(HostProfile::Word, Marked({u"", u""}));
  EXPECT_EQ(host.SetWordStyleParams(), Variant::I4(0));
  EXPECT_EQ(host.processor.Journal().Size(), 0u);  // nothing touched
  EXPECT_EQ(host.ExecWordStyle(), Variant::I4(1));
  const auto writes = host.processor.Journal().Of(u"Application", u"ScreenUpdating");
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].arguments.back(), Variant::Bool(false));
  EXPECT_EQ(writes[1].arguments.back(), Variant::Bool(true));
  EXPECT_TRUE(host.View().Display().screenUpdating);
  EXPECT_FLOAT_EQ(host.View().PageSetup().topMargin, kSampleTopMargin);
  // No clearing, no undo or revision handling in this method.
  EXPECT_TRUE(host.processor.Journal().Of(u"Selection", u"ClearFormatting").empty());
  EXPECT_TRUE(host.processor.Journal().Of(u"Document", u"AcceptAllRevisions").empty());
}

TEST(ExecWordStyle, KeptParametersServeSeveralDocuments) {
  DocumentHost first(HostProfile::Word, Marked({u"", u""}));
  first.SetWordStyleParams();
  // A second document of another word processor, formatted by the same control.
  docmodel::WordProcessor other;
  const auto second = other.OpenDocument({u"甲", u"乙", u"丙"});
  EXPECT_EQ(first.ExecWordStyle(), Variant::I4(1));
  EXPECT_EQ(first.host.ctrl.Call<Variant>(method::kExecWordStyle,
                                          {second.AsArgument(), Variant::Text(SegInfo(Marked({u"", u"", u""})))}),
            Variant::I4(1));
  EXPECT_FLOAT_EQ(first.View().PageSetup().leftMargin, 87.9f);
  EXPECT_FLOAT_EQ(other.View(second).PageSetup().leftMargin, 87.9f);
}

TEST(ExecWordStyle, AFailedStepGivesZeroButScreenUpdatingAndTheEventFollow) {
  DocumentHost host(HostProfile::Word, Marked({u"", u""}));
  host.SetWordStyleParams();
  CountingSink sink;
  host.host.Control().ConnectSink(std::shared_ptr<EventSink>(&sink, [](EventSink*) {}));
  host.processor.Faults().FailMember(u"Bookmarks", u"Add");
  EXPECT_EQ(host.ExecWordStyle(), Variant::I4(0));
  EXPECT_EQ(sink.events, 1);
  EXPECT_TRUE(host.View().Display().screenUpdating);
  EXPECT_FLOAT_EQ(host.View().PageSetup().topMargin, kSampleTopMargin);  // the page layout ran before
}

TEST(ExecWordStyle, ScreenUpdatingWritesAreNotGuarded) {
  for (const std::size_t failing : {std::size_t{1}, std::size_t{2}}) {  // DISPID 1, then the write
    DocumentHost host(HostProfile::Word, Marked({u"", u""}));
    host.SetWordStyleParams();
    CountingSink sink;
    host.host.Control().ConnectSink(std::shared_ptr<EventSink>(&sink, [](EventSink*) {}));
    const std::string before = host.Dump();
    host.processor.Faults().FailCall(failing);
    EXPECT_THROW(host.ExecWordStyle(), MethodFailure);
    EXPECT_EQ(sink.events, 0);
    EXPECT_EQ(host.Dump(), before);
  }
}

TEST(ExecWordStyle, AWpsDocumentFailsAtTheScreenUpdatingWrite) {
  DocumentHost host(HostProfile::Wps, Marked({u"", u""}));
  host.SetWordStyleParams();
  const std::string before = host.Dump();
  try {
    host.ExecWordStyle();
    ADD_FAILURE() << "ExecWordStyle on a WPS document did not fail";
  } catch (const MethodFailure& error) {
    EXPECT_EQ(error.Source(), u"QuorinFormat: ScreenUpdating");
  }
  EXPECT_EQ(host.Dump(), before);
}

TEST(FinishWordStyleEvent, ReachesEverySinkBeforeTheMethodReturns) {
  DocumentHost host(HostProfile::Word, Marked({u"", u""}));
  std::vector<std::string> order;
  CountingSink first, second, gone;
  first.onEvent = [&] {
    // Screen updating is already back on when the host hears of the end of the run.
    EXPECT_TRUE(host.View().Display().screenUpdating);
    order.push_back("first");
  };
  second.onEvent = [&] { order.push_back("second"); };
  auto& control = host.host.Control();
  control.ConnectSink(std::shared_ptr<EventSink>(&first, [](EventSink*) {}));
  const int goneCookie = control.ConnectSink(std::shared_ptr<EventSink>(&gone, [](EventSink*) {}));
  control.ConnectSink(std::shared_ptr<EventSink>(&second, [](EventSink*) {}));
  control.DisconnectSink(goneCookie);

  host.SetWordStyle();
  order.push_back("SetWordStyle returned");
  host.SetWordStyleParams();
  order.push_back("SetWordStyleParams returned");
  host.ExecWordStyle();
  order.push_back("ExecWordStyle returned");
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "SetWordStyle returned", "SetWordStyleParams returned",
                                             "first", "second", "ExecWordStyle returned"}));
  EXPECT_EQ(gone.events, 0);
}

TEST(RemoveSegmentBookmarks, DeletesByExactPrefixWalkingBackwards) {
  DocumentHost host(HostProfile::Word, Marked({u"", u"t"}));
  const auto bookmarks = host.document.Get<automation::AutomationObject>(automation::disp::document::Bookmarks);
  const auto content = host.document.Get<automation::AutomationObject>(disp::document::Content);
  for (const char16_t* name : {u"quori", u"Quorin1", u"QUORIN_x", u"keep"}) {
    bookmarks.Call(automation::disp::bookmarks::Add, {Variant::Text(name), content.AsArgument()});
  }
  host.processor.Journal().Clear();
  host.SetWordStyle();
  std::vector<std::u16string> names;
  for (const auto& b : host.View().Bookmarks()) names.push_back(b.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::u16string>{u"QUORIN_x", u"Quorin1", u"keep", u"quori"}));

  // The removal reads the count once and asks for items by reference, last first.
  const auto& calls = host.processor.Journal().Calls();
  std::vector<std::int32_t> asked;
  std::size_t lastCount = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].object == u"Bookmarks" && calls[i].member == u"Count") lastCount = i;
  }
  for (std::size_t i = lastCount; i < calls.size(); ++i) {
    if (calls[i].object != u"Bookmarks" || calls[i].member != u"Item") continue;
    ASSERT_EQ(calls[i].argumentTypes, (std::vector<std::string>{"VT_BYREF|VT_I4"}));
    asked.push_back(calls[i].arguments[0].ToInt32());
  }
  EXPECT_EQ(asked, (std::vector<std::int32_t>{6, 5, 4, 3, 2, 1}));  // four of the host's, two segments
}

}  // namespace
}  // namespace control::test
