// Every call a formatting method makes is refused once, one position per run, on the long
// judgment with every feature on. Each run must either complete (where the control catches that
// failure) or fail with the refusal's own description; it leaks no object, leaves the document
// consistent, and the same control then formats a fresh copy exactly as a fresh control does.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ControlHost.h"
#include "LongJudgment.h"
#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "docmodel/objects/FaultPlan.h"
#include "docmodel/objects/WordProcessor.h"
#include "tests/support/DocFixture.h"
#include "unicode/Utf.h"

namespace faultsweep {
namespace {

using automation::AutomationObject;
using automation::Variant;
using docmodel::CallRecord;
using docmodel::HostProfile;

enum class Method { SetWordStyle, ExecWordStyle };
// Where the document's selection is when the run starts: in the main text, or left in the primary
// header (as a user's cursor can be), which makes the header reset clear its formatting.
enum class Selection { InMainText, InHeader };

// What the host sees of one call of a formatting method.
struct Outcome {
  bool failed = false;
  std::int32_t code = 0;
  std::u16string description;
  std::optional<std::int32_t> result;  // ExecWordStyle's value when it returned
  int events = 0;
};

// One control in one word processor. ExecWordStyle gets its parameters from SetWordStyleParams
// first, the way a host prepares it.
class Session {
 public:
  Session(Method method, HostProfile profile, Selection selection = Selection::InMainText)
      : method_(method), selection_(selection), word_(profile) {
    host_.Control().ConnectSink(sink_);
    if (method_ == Method::ExecWordStyle) {
      const auto& in = LongJudgment();
      host_.CallByName(u"SetWordStyleParams", {Variant::Text(in.styleinfo), Variant::Text(in.pageinfo),
                                               Variant::Text(in.otherinfo)});
    }
  }

  docmodel::WordProcessor& Word() { return word_; }
  AutomationObject NewDocument() {
    const auto document = word_.OpenDocument(LongJudgment().paragraphs);
    if (selection_ == Selection::InHeader) {
      namespace disp = automation::disp;
      document.Get<AutomationObject>(disp::document::Sections)
          .Call<AutomationObject>(disp::sections::Item, {Variant::I4(1)})
          .Get<AutomationObject>(disp::section::Headers)
          .Call<AutomationObject>(disp::headersFooters::Item, {Variant::I4(disp::headersFooters::Primary)})
          .Get<AutomationObject>(disp::headerFooter::Range)
          .Call(disp::range::Select);
    }
    return document;
  }

  Outcome Run(const AutomationObject& document) {
    const auto& in = LongJudgment();
    const int eventsBefore = sink_->events;
    Outcome outcome;
    try {
      const Variant result =
          method_ == Method::SetWordStyle
              ? host_.CallByName(u"SetWordStyle", {document.AsArgument(), Variant::Text(in.seginfo),
                                                   Variant::Text(in.styleinfo), Variant::Text(in.pageinfo),
                                                   Variant::Text(in.otherinfo)})
              : host_.CallByName(u"ExecWordStyle", {document.AsArgument(), Variant::Text(in.seginfo)});
      if (method_ == Method::ExecWordStyle) outcome.result = result.ToInt32();
    } catch (const automation::AutomationError& error) {
      outcome.failed = true;
      outcome.code = error.Code();
      outcome.description = error.Description();
    }
    outcome.events = sink_->events - eventsBefore;
    return outcome;
  }

 private:
  Method method_;
  Selection selection_;
  docmodel::WordProcessor word_;
  control::test::ControlHost host_;
  std::shared_ptr<control::test::CountingSink> sink_ = std::make_shared<control::test::CountingSink>();
};

// What refusing one call must lead to.
enum class Expected {
  Completes,           // the control catches the refusal; the method succeeds, the event fires
  ReportsFailedSteps,  // ExecWordStyle: its formatting block stops, it returns 0, the event fires
  Fails,               // the method fails with the refusal's description, no event
  AsWithoutVersion,    // the probe's Version read: the run is the one of a host without Version
};

std::u16string Name(const CallRecord& call) { return call.object + u"." + call.member; }

template <std::size_t N>
bool IsOneOf(std::u16string_view name, const std::array<std::u16string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsClearingCall(const CallRecord& call) {
  static constexpr std::array<std::u16string_view, 7> kClearing = {
      u"Document.Paragraphs", u"Document.Content",      u"Paragraphs.Item",          u"Paragraph.Range",
      u"Range.Select",        u"Application.Selection", u"Selection.ClearFormatting"};
  return IsOneOf(Name(call), kClearing);
}

// The Fallback binding's group of font effects: a refusal skips the rest of the group.
bool IsGuardedFontWrite(const CallRecord& call) {
  static constexpr std::array<std::u16string_view, 8> kGuarded = {
      u"Font.#0x68", u"Font.#0x69", u"Font.#0x6F", u"Font.Hidden",
      u"Font.SmallCaps", u"Font.AllCaps", u"Font.#0x6A", u"Font.Subscript"};
  return IsOneOf(Name(call), kGuarded);
}

// Expected outcome of refusing each call of a fault-free run, from the calls that run made.
// SetWordStyle catches the probe's Version read, every call of the clearing of old formatting
// (the first run of clearing calls once the binding's application is held), in the Fallback
// binding the guarded font group, and the ClearFormatting of a selection left outside the main
// text; nothing else. ExecWordStyle lets only the application's get and its two ScreenUpdating
// writes fail the method.
std::vector<Expected> ExpectedOutcomes(Method method, HostProfile profile, const std::vector<CallRecord>& calls) {
  std::vector<Expected> expected(calls.size(), Expected::Fails);
  if (method == Method::ExecWordStyle) {
    for (std::size_t i = 2; i + 1 < calls.size(); ++i) {
      expected[i] = Name(calls[i]) == u"Selection.ClearFormatting" ? Expected::Completes : Expected::ReportsFailedSteps;
    }
    return expected;
  }
  const bool fallback = profile == HostProfile::Wps;
  std::size_t i = 0;
  for (; i < calls.size() && !IsClearingCall(calls[i]); ++i) {
    if (calls[i].object == u"Application" && calls[i].id == automation::disp::application::Version)
      expected[i] = Expected::AsWithoutVersion;
  }
  for (; i < calls.size() && IsClearingCall(calls[i]); ++i) expected[i] = Expected::Completes;
  for (; i < calls.size(); ++i) {
    if ((fallback && IsGuardedFontWrite(calls[i])) || Name(calls[i]) == u"Selection.ClearFormatting") {
      expected[i] = Expected::Completes;
    }
  }
  return expected;
}

// A run of a fresh control: its calls, outcome and resulting dump.
struct Reference {
  std::vector<CallRecord> calls;
  Outcome outcome;
  std::string dump;
};

// `refusedMember`: a member of the Application the word processor refuses throughout.
Reference FreshRun(Method method, HostProfile profile, Selection selection = Selection::InMainText,
                   std::u16string_view refusedMember = {}) {
  Session session(method, profile, selection);
  const auto document = session.NewDocument();
  if (!refusedMember.empty()) session.Word().Faults().FailMember(u"Application", std::u16string(refusedMember));
  session.Word().Journal().Clear();
  Reference reference;
  reference.outcome = session.Run(document);
  reference.calls = session.Word().Journal().Calls();
  reference.dump = session.Word().Dump(document);
  return reference;
}

struct SweepCase {
  const char* name;
  Method method;
  HostProfile profile;
  Selection selection = Selection::InMainText;
};

// Names a case in the test's parameter text.
[[maybe_unused]] void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

// A sweep case split into interleaved shards (position N goes to shard N mod kShards), so that
// ctest can run the shards side by side.
constexpr int kShards = 8;

class FaultSweep : public testing::TestWithParam<std::tuple<SweepCase, int>> {
 protected:
  static const Reference& ReferenceOf(const SweepCase& c, std::u16string_view refusedMember = {}) {
    static std::map<std::tuple<Method, HostProfile, Selection, std::u16string>, Reference> references;
    const auto key = std::make_tuple(c.method, c.profile, c.selection, std::u16string(refusedMember));
    auto found = references.find(key);
    if (found == references.end())
      found = references.emplace(key, FreshRun(c.method, c.profile, c.selection, refusedMember)).first;
    return found->second;
  }

  // Refuses call `n` (1-based) of a run and checks everything a host and the document show.
  void CheckRefusalAt(std::size_t n, Expected expected, const Reference& reference) {
    const auto& c = std::get<0>(GetParam());
    const CallRecord& refused = reference.calls[n - 1];
    SCOPED_TRACE("refused call " + std::to_string(n) + ": " + unicode::ToUtf8(Name(refused)));

    Session session(c.method, c.profile, c.selection);
    session.Word().Journal().SetRecording(false);
    const auto document = session.NewDocument();
    const long liveBefore = automation::Dispatch::LiveObjects();
    session.Word().Faults().FailCall(n);
    const Outcome outcome = session.Run(document);
    session.Word().Faults().Clear();
    session.Word().Journal().Clear();
    EXPECT_EQ(automation::Dispatch::LiveObjects(), liveBefore) << "objects of the refused run were not released";
    ExpectOutcome(expected, outcome, refused, n);
    if (expected == Expected::AsWithoutVersion) {
      EXPECT_EQ(session.Word().Dump(document), ReferenceOf(c, u"Version").dump);
    }
    docfixture::ExpectInvariants(session.Word().View(document));

    const auto fresh = session.NewDocument();
    const Outcome again = session.Run(fresh);
    EXPECT_EQ(again.failed, reference.outcome.failed);
    EXPECT_EQ(again.result, reference.outcome.result);
    EXPECT_EQ(session.Word().Dump(fresh), reference.dump) << "the control formats differently after the refusal";
  }

  void ExpectOutcome(Expected expected, const Outcome& outcome, const CallRecord& refused, std::size_t n) {
    const auto& c = std::get<0>(GetParam());
    switch (expected) {
      case Expected::Completes:
      case Expected::ReportsFailedSteps:
        EXPECT_FALSE(outcome.failed) << unicode::ToUtf8(outcome.description);
        EXPECT_EQ(outcome.events, 1);
        if (c.method == Method::ExecWordStyle) {
          EXPECT_EQ(outcome.result, expected == Expected::Completes ? 1 : 0);
        }
        return;
      case Expected::Fails:
        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(outcome.code, docmodel::FaultPlan::kInjectedCode);
        EXPECT_EQ(unicode::ToUtf8(outcome.description),
                  "docmodel: injected failure of " + unicode::ToUtf8(Name(refused)) + " (call " + std::to_string(n) + ")");
        EXPECT_EQ(outcome.events, 0);
        return;
      case Expected::AsWithoutVersion: {
        const Outcome& without = ReferenceOf(c, u"Version").outcome;
        EXPECT_EQ(outcome.failed, without.failed);
        EXPECT_EQ(unicode::ToUtf8(outcome.description), unicode::ToUtf8(without.description));
        EXPECT_EQ(outcome.events, without.events);
        return;
      }
    }
  }
};

// The 1-based call positions a case sweeps: all of them; with the selection in a header only those
// from the header reset's first selection check to its last ClearFormatting, since the calls
// around them are those the case with the selection in the main text sweeps already.
std::pair<std::size_t, std::size_t> SweptPositions(const SweepCase& c, const std::vector<CallRecord>& calls) {
  if (c.selection == Selection::InMainText) return {1, calls.size()};
  std::size_t first = 0, last = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (first == 0 && Name(calls[i]) == u"Selection.InRange") first = i + 1;
    if (Name(calls[i]) == u"Selection.ClearFormatting") last = i + 1;
  }
  return {first, last};
}

int FailuresSoFar() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

TEST_P(FaultSweep, EveryRefusedCallIsCaughtOrReportedAndLeavesTheControlUsable) {
  const auto& [c, shard] = GetParam();
  const Reference& reference = ReferenceOf(c);
  ASSERT_FALSE(reference.calls.empty());
  const std::vector<Expected> expected = ExpectedOutcomes(c.method, c.profile, reference.calls);

  const auto [first, last] = SweptPositions(c, reference.calls);
  ASSERT_TRUE(first > 0 && first < last) << "no header reset found";
  int failingPositions = 0;
  std::array<int, 4> counts{};
  for (std::size_t n = first + static_cast<std::size_t>(shard); n <= last; n += kShards) {
    const int failuresBefore = FailuresSoFar();
    CheckRefusalAt(n, expected[n - 1], reference);
    ++counts[static_cast<int>(expected[n - 1])];
    if (FailuresSoFar() > failuresBefore && ++failingPositions == 5) FAIL() << "stopping after five positions that fail";
  }
  RecordProperty("positions", static_cast<int>(reference.calls.size()));
  RecordProperty("completes", counts[0]);
  RecordProperty("reports_failed_steps", counts[1]);
  RecordProperty("fails", counts[2]);
  RecordProperty("as_without_version", counts[3]);
}

// The fault-free runs the sweeps compare against format the whole judgment.
TEST(FaultSweepReference, TheLongJudgmentFormatsWithEveryFeatureOn) {
  for (const HostProfile profile : {HostProfile::Word, HostProfile::Wps}) {
    const Reference reference = FreshRun(Method::SetWordStyle, profile);
    EXPECT_FALSE(reference.outcome.failed) << unicode::ToUtf8(reference.outcome.description);
    EXPECT_EQ(reference.outcome.events, 1);
  }
  const Reference exec = FreshRun(Method::ExecWordStyle, HostProfile::Word);
  EXPECT_EQ(exec.outcome.result, 1);
}

// With the selection left in a header, ExecWordStyle (which selects nothing before it resets the
// headers) clears the selection's formatting in the header reset, so the sweep refuses that call
// too. (WPS-like hosts fail its ScreenUpdating write before any formatting.)
TEST(FaultSweepReference, ASelectionInAHeaderIsClearedByTheHeaderReset) {
  const Reference reference = FreshRun(Method::ExecWordStyle, HostProfile::Word, Selection::InHeader);
  EXPECT_EQ(reference.outcome.result, 1) << unicode::ToUtf8(reference.outcome.description);
  EXPECT_TRUE(std::any_of(reference.calls.begin(), reference.calls.end(),
                          [](const CallRecord& call) { return Name(call) == u"Selection.ClearFormatting"; }));
}

const SweepCase kCases[] = {
    {"SetWordStyleWord", Method::SetWordStyle, HostProfile::Word},
    {"SetWordStyleWps", Method::SetWordStyle, HostProfile::Wps},
    {"ExecWordStyleWord", Method::ExecWordStyle, HostProfile::Word},
    {"ExecWordStyleWps", Method::ExecWordStyle, HostProfile::Wps},
    {"ExecWordStyleWordSelectionInHeader", Method::ExecWordStyle, HostProfile::Word, Selection::InHeader},
};

INSTANTIATE_TEST_SUITE_P(LongJudgment, FaultSweep, testing::Combine(testing::ValuesIn(kCases), testing::Range(0, kShards)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_shard" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace faultsweep
