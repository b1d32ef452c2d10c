// Header/footer reset: which headers/footers a collection's count lets it touch, the borders and
// deletions of each binding, and the guarded formatting reset of a selection outside the text.

#include "pagelayout/ClearHeaderFooter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "LayoutFixture.h"
#include "automation/AutomationError.h"
#include "pagelayout/LayoutDispIds.h"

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
                            return id == dispid::headersFooters::Count && kind == InvokeKind::Get
                                       ? std::optional<Variant>(Variant::I4(count))
                                       : std::nullopt;
                          }).ToObject());
}

// A collection whose header/footer `index` answers an empty text, as WPS does for an empty one
// (docmodel answers the story's final paragraph mark).
AutomationObject WithEmptyText(AutomationObject collection, int index) {
  const Answer emptyText = [](const AutomationObject&, automation::DispId id, InvokeKind kind,
                              std::span<const Variant>) -> std::optional<Variant> {
    if (id == dispid::range::Text && kind == InvokeKind::Get) return Variant::Text(u"");
    return std::nullopt;
  };
  const Answer range = [emptyText](const AutomationObject& story, automation::DispId id, InvokeKind kind,
                                   std::span<const Variant>) -> std::optional<Variant> {
    if (id != dispid::headerFooter::Range || kind != InvokeKind::Get) return std::nullopt;
    return Intercept(story.Get<AutomationObject>(id), emptyText);
  };
  return AutomationObject(Intercept(std::move(collection), [index, range](const AutomationObject& inner,
                                                                          automation::DispId id, InvokeKind kind,
                                                                          std::span<const Variant> args)
                                                                -> std::optional<Variant> {
                            if (id != dispid::headersFooters::Item || kind != InvokeKind::Method ||
                                args[0].ToInt32() != index)
                              return std::nullopt;
                            return Intercept(inner.Call<AutomationObject>(id, {args[0]}), range);
                          }).ToObject());
}

constexpr automation::DispId kRangeSelect = 0xFFFF;

class ClearByBinding : public ::testing::TestWithParam<HostKind> {};

INSTANTIATE_TEST_SUITE_P(Bindings, ClearByBinding, ::testing::ValuesIn(kBothBindings), BindingName);

TEST_P(ClearByBinding, TouchesOnlyTheHeadersTheCountReports) {
  for (int count : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "count " << count);
    LayoutFixture fixture(GetParam());
    const std::u16string seeded[] = {u"", u"一审页眉", u"首页页眉", u"偶数页页眉"};
    for (int index = 1; index <= 3; ++index) fixture.Seed(Story::Header, index, seeded[index]);

    ClearHeaderFooter(GetParam(), fixture.document, WithCount(fixture.Collection(Story::Header), count));

    for (int index = 1; index <= 3; ++index) {
      SCOPED_TRACE(::testing::Message() << "header " << index);
      const auto header = fixture.View().Header(index);
      if (index <= count) {
        EXPECT_EQ(header.text, u"");
        EXPECT_EQ(header.style, u"正文");
      } else {
        EXPECT_EQ(header.text, seeded[index]);
      }
    }
  }
}

TEST(ClearBordersAndDeletions, FollowTheBindingsTable) {
  // Every header holds text; the one numbered emptyIndex answers an empty text.
  struct Row {
    HostKind host;
    int emptyIndex;  // 0: none
    std::size_t textReads;  // that reach docmodel
    std::size_t borderClears, deletions;
    const char* deleteArgument;
  };
  const Row rows[] = {
      // even: borders, delete; first: delete, borders, delete; primary: delete, borders.
      {HostKind::Primary, 0, 0, 3, 4, "VT_BYREF|VT_INT"},
      {HostKind::Primary, 3, 0, 3, 4, "VT_BYREF|VT_INT"},
      // even: borders and delete only with text; first: delete; primary: delete, borders if text.
      {HostKind::Fallback, 0, 2, 2, 3, "VT_I4"},
      {HostKind::Fallback, 3, 1, 1, 2, "VT_I4"},
      {HostKind::Fallback, 1, 1, 1, 3, "VT_I4"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << automation::HostKindName(row.host) << ", empty " << row.emptyIndex);
    LayoutFixture fixture(row.host);
    const std::u16string seeded[] = {u"", u"页眉", u"首页", u"偶数页"};
    for (int index = 1; index <= 3; ++index) fixture.Seed(Story::Header, index, seeded[index]);
    auto headers = fixture.Collection(Story::Header);
    if (row.emptyIndex) headers = WithEmptyText(headers, row.emptyIndex);
    fixture.Journal().Clear();

    ClearHeaderFooter(row.host, fixture.document, headers);

    for (int index = 1; index <= 3; ++index) EXPECT_EQ(fixture.View().Header(index).text, u"") << "header " << index;
    std::size_t textReads = 0;
    for (const auto& call : fixture.Journal().Of(u"Range", u"Text")) textReads += call.kind == InvokeKind::Get;
    EXPECT_EQ(textReads, row.textReads);
    EXPECT_EQ(fixture.Journal().Of(u"ParagraphFormat", u"Borders").size(), row.borderClears);
    const auto deletes = fixture.Journal().Of(u"Range", u"Delete");
    ASSERT_EQ(deletes.size(), row.deletions);
    for (const auto& call : deletes) {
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
    fixture.Range(Story::Header, 1).Call(kRangeSelect);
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
