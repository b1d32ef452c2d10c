#include <gtest/gtest.h>

#include <vector>

#include "automation/AutomationError.h"
#include "automation/AutomationObject.h"
#include "automation/HostKind.h"

namespace automation {
namespace {

// Answers every call with a fixed result and records the last arguments it saw.
class Echo : public Dispatch {
 public:
  explicit Echo(Variant result) : result_(std::move(result)) {}
  Variant Invoke(DispId id, InvokeKind kind, std::span<const Variant> args) override {
    lastId = id;
    lastKind = kind;
    lastArgs.assign(args.begin(), args.end());
    if (id == 99) throw AutomationError(status::kFail, u"Echo", u"refused");
    if (id == 7 && !args.empty() && args[0].IsReference()) *args[0].Target() = Variant::I4(42);
    return result_;
  }
  DispId lastId = -1;
  InvokeKind lastKind = InvokeKind::Method;
  std::vector<Variant> lastArgs;

 private:
  Variant result_;
};

TEST(AutomationObject, EmptyObjectCallsNothingAndKeepsTheResult) {
  AutomationObject empty;
  std::int32_t count = 5;
  empty.Get(0x02, count);
  EXPECT_EQ(count, 5);
  EXPECT_NO_THROW(empty.Put(0x01, Variant::I4(1)));
  EXPECT_TRUE(empty.Invoke(0, InvokeKind::Method).IsEmpty());
}

TEST(AutomationObject, ReferencesAreCountedAndReleased) {
  const long before = Dispatch::LiveObjects();
  {
    AutomationObject object(MakeDispatch<Echo>(Variant::I4(1)));
    AutomationObject copy = object;
    EXPECT_EQ(object.Get()->ReferenceCount(), 2);
    Variant asArgument = copy.AsArgument();
    EXPECT_EQ(object.Get()->ReferenceCount(), 3);
  }
  EXPECT_EQ(Dispatch::LiveObjects(), before);
}

TEST(AutomationObject, PutPassesTheValueAsTheLastArgument) {
  auto echo = MakeDispatch<Echo>(Variant());
  auto* raw = static_cast<Echo*>(echo.Get());
  AutomationObject(echo).Put(0x8D, Variant::Float(16.0f));
  EXPECT_EQ(raw->lastKind, InvokeKind::Put);
  ASSERT_EQ(raw->lastArgs.size(), 1u);
  EXPECT_EQ(raw->lastArgs[0].TypeName(), "VT_R4");
}

TEST(AutomationObject, ResultsConvertToTheExpectedTypeOrFail) {
  EXPECT_EQ(AutomationObject(MakeDispatch<Echo>(Variant::Text(u"12"))).Get<std::int32_t>(1), 12);
  EXPECT_EQ(AutomationObject(MakeDispatch<Echo>(Variant::Double(2.5))).Get<std::int32_t>(1), 2);
  EXPECT_EQ(AutomationObject(MakeDispatch<Echo>(Variant::Bool(true))).Get<std::int32_t>(1), -1);
  EXPECT_EQ(AutomationObject(MakeDispatch<Echo>(Variant::I4(3))).Get<std::u16string>(1), u"3");
  EXPECT_THROW(AutomationObject(MakeDispatch<Echo>(Variant::Text(u"abc"))).Get<std::int32_t>(1), AutomationError);
  EXPECT_THROW(AutomationObject(MakeDispatch<Echo>(Variant::I4(1))).Get<AutomationObject>(1), AutomationError);
}

TEST(AutomationObject, RefusalCarriesCodeSourceAndDescription) {
  AutomationObject object(MakeDispatch<Echo>(Variant()));
  try {
    object.Call(99);
    FAIL();
  } catch (const AutomationError& error) {
    EXPECT_EQ(error.Code(), status::kFail);
    EXPECT_EQ(error.Source(), u"Echo");
    EXPECT_EQ(error.Description(), u"refused");
    EXPECT_STREQ(error.what(), "refused");
  }
}

TEST(Variant, ReferencesStayVisibleAndCanBeWrittenThrough) {
  auto echo = MakeDispatch<Echo>(Variant());
  auto shared = std::make_shared<Variant>(Variant::Int(1));
  AutomationObject(echo).Call(7, {Variant::Reference(shared), Variant::Reference(shared)});
  auto* raw = static_cast<Echo*>(echo.Get());
  EXPECT_EQ(raw->lastArgs[1].TypeName(), "VT_BYREF|VT_I4");
  EXPECT_EQ(shared->ToInt32(), 42);
}

TEST(HostKind, BindingsDifferInArgumentForm) {
  struct Case { HostKind kind; VariantType refType; const char* expected; };
  const Case cases[] = {
      {HostKind::Primary, VariantType::I4, "VT_BYREF|VT_I4"},
      {HostKind::Primary, VariantType::Int, "VT_BYREF|VT_INT"},
      {HostKind::Fallback, VariantType::Int, "VT_I4"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerArgument(c.kind, 1, c.refType).TypeName(), c.expected);
  EXPECT_EQ(TextArgument(HostKind::Primary, u"p").TypeName(), "VT_BYREF|VT_BSTR");
  EXPECT_EQ(TextArgument(HostKind::Fallback, u"p").TypeName(), "VT_BSTR");
}

}  // namespace
}  // namespace automation
