// The call journal and fault injection, the test aids other folders drive failures with.

#include <gtest/gtest.h>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "docmodel/objects/CallDeadline.h"
#include "docmodel/objects/FaultPlan.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationError;
using automation::AutomationObject;
using automation::InvokeKind;
using automation::Variant;
using docfixture::Doc;
namespace disp = automation::disp;

TEST(Journal, RecordsObjectMemberKindArgumentFormsAndFailures) {
  Doc doc("ab");
  doc.word.Journal().Clear();
  const auto range = doc.document.Call<AutomationObject>(disp::document::Range,
                                                         {Variant::ByRef(Variant::I4(0)), Variant::ByRef(Variant::I4(1))});
  range.Call(disp::range::Delete, {Variant::ByRef(Variant::Int(1)), Variant::ByRef(Variant::Int(1))});
  EXPECT_THROW(doc.document.Get<Variant>(0x4242), AutomationError);
  doc.document.Get<AutomationObject>(disp::document::PrimaryApplication);

  const auto& calls = doc.word.Journal().Calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].object, u"Document");
  EXPECT_EQ(calls[0].member, u"Range");
  EXPECT_EQ(calls[0].kind, InvokeKind::Method);
  EXPECT_EQ(calls[1].member, u"Delete");
  EXPECT_EQ(calls[1].argumentTypes, (std::vector<std::string>{"VT_BYREF|VT_INT", "VT_BYREF|VT_INT"}));
  EXPECT_FALSE(calls[1].failed);
  EXPECT_EQ(calls[2].member, u"#0x4242");
  EXPECT_TRUE(calls[2].failed);
  EXPECT_EQ(calls[3].member, u"#0x1");
  EXPECT_EQ(doc.word.Journal().Of(u"Range", u"Delete").size(), 1u);
  EXPECT_NE(doc.word.Journal().Describe().find("Range.Delete method(VT_BYREF|VT_INT 1, VT_BYREF|VT_INT 1)"), std::string::npos);
}

TEST(Journal, KeepsNoObjectAlive) {
  Doc doc("ab");
  const long before = automation::Dispatch::LiveObjects();
  {
    const auto range = doc.Range(0, 1);
    doc.document.Get<AutomationObject>(disp::document::Bookmarks)
        .Call(disp::bookmarks::Add, {Variant::Text(u"mark"), Variant::ByRef(range.AsArgument())});
  }
  EXPECT_EQ(automation::Dispatch::LiveObjects(), before) << "a recorded object argument outlived its call";
  const auto& add = doc.word.Journal().Calls().back();
  EXPECT_EQ(add.argumentTypes.at(1), "VT_BYREF|VT_DISPATCH") << "the argument's form is still recorded";
}

TEST(Journal, RecordingCanBeSwitchedOff) {
  Doc doc("ab");
  doc.word.Journal().Clear();
  doc.word.Journal().SetRecording(false);
  doc.document.Get<AutomationObject>(disp::document::Paragraphs);
  EXPECT_EQ(doc.word.Journal().Size(), 0u);
}

TEST(Faults, TheNthCallFailsWithANamedInjectedError) {
  Doc doc("ab");
  doc.word.Faults().FailCall(2);
  const auto paragraphs = doc.document.Get<AutomationObject>(disp::document::Paragraphs);
  try {
    paragraphs.Call(disp::paragraphs::Item, {Variant::I4(1)});
    ADD_FAILURE() << "call 2 must fail";
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.Code(), docmodel::FaultPlan::kInjectedCode);
    EXPECT_STREQ(error.what(), "docmodel: injected failure of Paragraphs.Item (call 2)");
  }
  EXPECT_NO_THROW(paragraphs.Call(disp::paragraphs::Item, {Variant::I4(1)})) << "only that call fails";
  EXPECT_TRUE(doc.word.Journal().Calls().at(doc.word.Journal().Size() - 2).failed);
}

TEST(Faults, EveryCallOfAMemberFailsAndNothingChanges) {
  Doc doc("ab");
  doc.word.Faults().FailMember(u"Range", u"Text");
  const auto range = doc.Range(0, 1);
  EXPECT_THROW(range.Put(disp::range::Text, Variant::Text(u"X")), AutomationError);
  EXPECT_THROW(range.Get<std::u16string>(disp::range::Text), AutomationError);
  EXPECT_EQ(doc.View().Text(), u"ab\r");
  doc.word.Faults().Clear();
  EXPECT_EQ(range.Get<std::u16string>(disp::range::Text), u"a");
}

}  // namespace

namespace {

// A deadline is not a fault of the plan: calls before it are answered, every call from it on fails
// with its own code, whatever the object.
TEST(CallDeadline, EveryCallFromTheDeadlineOnFails) {
  Doc doc("ab");
  doc.word.SetDeadline(docmodel::CallDeadline::Clock::now() + std::chrono::hours(1));
  EXPECT_EQ(doc.document.Get<AutomationObject>(disp::document::Paragraphs).Get<int>(disp::paragraphs::Count), 1);
  doc.word.SetDeadline(docmodel::CallDeadline::Clock::now());
  for (int call = 0; call < 2; ++call) {
    try {
      doc.document.Get<AutomationObject>(disp::document::Paragraphs);
      ADD_FAILURE() << "a call after the deadline was answered";
    } catch (const AutomationError& error) {
      EXPECT_EQ(error.Code(), docmodel::CallDeadline::kPassedCode);
      EXPECT_EQ(error.Description(), u"docmodel: the run passed its time limit (Document.Paragraphs refused)");
    }
  }
}

}  // namespace
