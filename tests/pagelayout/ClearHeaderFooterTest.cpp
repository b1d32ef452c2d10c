// Header/footer reset: which headers/footers a collection's count lets it touch, the borders and
// deletions of each binding, and the guarded formatting reset of a selection outside the text.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "LayoutFixture.h"
#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "pagelayout/ClearHeaderFooter.h"

namespace pagelayout::test {
namespace {

using automation::AutomationObject;
using automation::HostKind;
using automation::InvokeKind;
using automation::Variant;

// Forwards every call to a docmodel object except those `answer` answers itself: a word processor
// that differs from docmodel in one member.
using Answer = std::function<std::optional<Variant>(const AutomationObject& inner, automation::DispId, InvokeKind,
                                                    std::span<const Variant>)>;

class Intercepted : public automation::Dispatch {
 public:
  Intercepted(AutomationObject inner, Answer answer) : inner_(std::move(inner)), answer_(std::move(answer)) {}

  Variant Invoke(automation::DispId id, InvokeKind kind, std::span<const Variant> args) override {
    if (auto answer = answer_(inner_, id, kind, args)) return *answer;
    return inner_.Invoke(id, kind, std::vector<Variant>(args.begin(), args.end()));
  }
  std::u16string TypeName() const override { return inner_.Get()->TypeName(); }

 private:
  AutomationObject inner_;
  Answer answer_;
};

Variant Intercept(AutomationObject inner, Answer answer) {
  return Variant::Object(automation::MakeDispatch<Intercepted>(std::move(inner), std::move(answer)));
}

// A collection that reports `count` headers or footers.
AutomationObject WithCount(AutomationObject collection, int count) {
  return AutomationObject(Intercept(std::move(collection), [count](const AutomationObject&, automation::DispId id,
                                                                   InvokeKind kind, std::span<const Variant>) {
                            return id == automation::disp::headersFooters::Count && kind == InvokeKind::Get
                                       ? std::optional<Variant>(Variant::I4(count))
                                       : std::nullopt;
                          }).ToObject());
}

// A collection whose header/footer `index` answers an empty text, as WPS does for an empty one
// (docmodel answers the story's final paragraph mark).
AutomationObject WithEmptyText(AutomationObject collection, int index) {
  const Answer emptyText = [](const AutomationObject&, automation::DispId id, InvokeKind kind,
                              std::span<const Variant>) -> std::optional<Variant> {
    if (id == automation::disp::range::Text && kind == InvokeKind::Get) return Variant::Text(u"");
    return std::nullopt;
  };
  const Answer range = [emptyText](const AutomationObject& story, automation::DispId id, InvokeKind kind,
                                   std::span<const Variant>) -> std::optional<Variant> {
    if (id != automation::disp::headerFooter::Range || kind != InvokeKind::Get) return std::nullopt;
    return Intercept(story.Get<AutomationObject>(id), emptyText);
  };
  return AutomationObject(Intercept(std::move(collection),
                                    [index, range](const AutomationObject& inner, automation::DispId id, InvokeKind kind,
                                                   std::span<const Variant> args) -> std::optional<Variant> {
                                      if (id != automation::disp::headersFooters::Item || kind != InvokeKind::Method ||
                                          args[0].ToInt32() != index)
                                        return std::nullopt;
                                      return Intercept(inner.Call<AutomationObject>(id, {args[0]}), range);
                                    })
                              .ToObject());
}

class ClearByBinding : public ::testing::TestWithParam<HostKind> {};

INSTANTIATE_TEST_SUITE_P(Bindings, ClearByBinding, ::testing::ValuesIn(kBothBindings), BindingName);

TEST_P(ClearByBinding, TouchesOnlyTheHeadersTheCountReports) {
  for (int count : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "count " << count);
    LayoutFixture fixture(GetParam());
    const std::u16string seeded[] = {u"", u"一审页眉", u"首页页眉", u"偶数页页眉"};
    for (int index = 1; index <= 3; ++index) fixture.Seed(Story::Header, index, seeded[index]);
    const std::u16string styleBefore = fixture.View().Header(3).style;
    ASSERT_NE(styleBefore, u"正文");

    ClearHeaderFooter(GetParam(), fixture.document, WithCount(fixture.Collection(Story::Header), count));

    for (int index = 1; index <= 3; ++index) {
      SCOPED_TRACE(::testing::Message() << "header " << index);
      const auto header = fixture.View().Header(index);
      if (index <= count) {
        EXPECT_EQ(header.text, u"");
        EXPECT_EQ(header.style, u"正文");
      } else {
        EXPECT_EQ(header.text, seeded[index]);
        EXPECT_EQ(header.style, styleBefore);
      }
    }
  }
}

// The steps per header/footer as letters: R text read, W text emptied, C selection check,
// B borders off, D deletion, S style set.
std::string StepLetters(const docmodel::CallJournal& journal) {
  std::string letters;
  for (const auto& call : journal.Calls()) {
    if (call.object == u"Range" && call.member == u"Text") letters += call.kind == InvokeKind::Get ? 'R' : 'W';
    if (call.object == u"Selection" && call.member == u"InRange") letters += 'C';
    if (call.object == u"ParagraphFormat" && call.member == u"Borders") letters += 'B';
    if (call.object == u"Range" && call.member == u"Delete") letters += 'D';
    if (call.object == u"Range" && call.member == u"Style") letters += 'S';
  }
  return letters;
}

TEST(ClearSteps, FollowEachBindingsTable) {
  // Every footer holds text; the one numbered emptyIndex answers an empty text.
  struct Row {
    HostKind host;
    int emptyIndex;     // 0: none
    std::string steps;  // even pages, first page, primary, styles (reads that reach docmodel)
    const char* deleteArgument;
  };
  const Row rows[] = {
      {HostKind::Primary, 0, "WCBD" "WCDBD" "WCDB" "SSS", "VT_BYREF|VT_INT"},
      {HostKind::Primary, 3, "WCBD" "WCDBD" "WCDB" "SSS", "VT_BYREF|VT_INT"},
      // Borders off (and, for even pages, the deletion) only where there was text.
      {HostKind::Fallback, 0, "RWCBD" "WCD" "RWCDB" "SSS", "VT_I4"},
      {HostKind::Fallback, 3, "WC" "WCD" "RWCDB" "SSS", "VT_I4"},
      {HostKind::Fallback, 1, "RWCBD" "WCD" "WCD" "SSS", "VT_I4"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << automation::HostKindName(row.host) << ", empty " << row.emptyIndex);
    LayoutFixture fixture(row.host);
    for (int index = 1; index <= 3; ++index) fixture.Seed(Story::Footer, index, u"页脚");
    auto footers = fixture.Collection(Story::Footer);
    if (row.emptyIndex) footers = WithEmptyText(footers, row.emptyIndex);
    fixture.Journal().Clear();

    ClearHeaderFooter(row.host, fixture.document, footers);

    EXPECT_EQ(StepLetters(fixture.Journal()), row.steps);
    for (int index = 1; index <= 3; ++index) EXPECT_EQ(fixture.View().Footer(index).text, u"") << "footer " << index;
    for (const auto& call : fixture.Journal().Of(u"Range", u"Delete")) {
      EXPECT_EQ(call.argumentTypes, (std::vector<std::string>{row.deleteArgument, row.deleteArgument}));
      EXPECT_EQ(call.arguments.at(0).Dereferenced().ToInt32(), 1);
      EXPECT_EQ(call.arguments.at(1).Dereferenced().ToInt32(), 1);
    }
  }
}

TEST_P(ClearByBinding, SelectionInTheMainTextIsLeftAlone) {
  LayoutFixture fixture(GetParam());
  ClearHeaderFooter(GetParam(), fixture.document, fixture.Collection(Story::Footer));
  EXPECT_TRUE(fixture.Journal().Of(u"Selection", u"ClearFormatting").empty());
  EXPECT_FALSE(fixture.Journal().Of(u"Selection", u"InRange").empty());
}

TEST_P(ClearByBinding, SelectionInAHeaderIsClearedOncePerHandledFooterAndItsFailureIgnored) {
  for (bool refuse : {false, true}) {
    SCOPED_TRACE(refuse ? "ClearFormatting refused" : "ClearFormatting answered");
    LayoutFixture fixture(GetParam());
    for (int index = 1; index <= 3; ++index) fixture.Seed(Story::Footer, index, u"页脚");
    fixture.Range(Story::Header, 1).Call(automation::disp::range::Select);
    ASSERT_EQ(fixture.View().Selection().story, u"header");
    if (refuse) fixture.processor.Faults().FailMember(u"Selection", u"ClearFormatting");
    fixture.Journal().Clear();

    ClearHeaderFooter(GetParam(), fixture.document, fixture.Collection(Story::Footer));

    const auto calls = fixture.Journal().Of(u"Selection", u"ClearFormatting");
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& call : calls) EXPECT_EQ(call.failed, refuse);
    for (int index = 1; index <= 3; ++index) {
      EXPECT_EQ(fixture.View().Footer(index).text, u"") << "footer " << index;
      EXPECT_EQ(fixture.View().Footer(index).style, u"正文") << "footer " << index;
    }
  }
}

TEST(ClearSelectionCheck, OnlyClearFormattingIsGuarded) {
  LayoutFixture fixture(HostKind::Primary);
  fixture.processor.Faults().FailMember(u"Selection", u"InRange");
  EXPECT_THROW(ClearHeaderFooter(HostKind::Primary, fixture.document, fixture.Collection(Story::Header)),
               automation::AutomationError);
}

}  // namespace
}  // namespace pagelayout::test
