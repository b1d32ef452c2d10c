// Variant conversions as VariantChangeType does them: rounding half to even, the 32-bit limits,
// numeric text, and the failure of each conversion that has none.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "automation/AutomationError.h"
#include "automation/Variant.h"
#include "unicode/Utf.h"

namespace automation {
namespace {

constexpr std::int32_t kConverts = 0;
constexpr double kInf = std::numeric_limits<double>::infinity();

// One conversion: the input, and the result or the error code it must give.
template <class T>
struct Case {
  Variant input;
  T expected;
  std::int32_t error = kConverts;
};

template <class T>
void Check(const std::vector<Case<T>>& cases, const std::function<T(const Variant&)>& convert) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.TypeName() + " " +
                 (c.input.Type() == VariantType::Object ? std::string() : unicode::ToUtf8(c.input.ToText())));
    try {
      const T result = convert(c.input);
      EXPECT_EQ(c.error, kConverts) << "converted to " << testing::PrintToString(result);
      if (c.error == kConverts) {
        EXPECT_EQ(result, c.expected);
      }
    } catch (const AutomationError& error) {
      EXPECT_EQ(error.Code(), c.error) << error.what();
      EXPECT_EQ(error.Source(), u"Variant");
    }
  }
}

TEST(VariantConversion, ToInt32RoundsHalfToEvenWithinTheLimits) {
  const std::int32_t max = std::numeric_limits<std::int32_t>::max(), min = std::numeric_limits<std::int32_t>::min();
  Check<std::int32_t>(
      {
          {Variant::I4(7), 7},
          {Variant::Int(-3), -3},
          {Variant::Float(2.5f), 2},
          {Variant::Double(3.5), 4},
          {Variant::Double(1.5), 2},
          {Variant::Double(0.5), 0},
          {Variant::Double(-2.5), -2},
          {Variant::Double(-3.5), -4},
          {Variant::Double(2.4999), 2},
          {Variant::Double(2.5001), 3},
          {Variant::Bool(true), -1},
          {Variant::Bool(false), 0},
          {Variant(), 0},
          {Variant::Text(u" 12 "), 12},
          {Variant::Text(u"+4.5"), 4},
          {Variant::ByRef(Variant::Double(6.5)), 6},
          {Variant::Double(2147483647.0), max},
          {Variant::Double(2147483647.49), max},
          {Variant::Double(2147483647.5), 0, status::kOverflow},
          {Variant::Double(-2147483648.0), min},
          {Variant::Double(-2147483648.5), min},  // half to even stays inside
          {Variant::Double(-2147483649.0), 0, status::kOverflow},
          {Variant::Double(std::nan("")), 0, status::kOverflow},
          {Variant::Double(kInf), 0, status::kOverflow},
          {Variant::Text(u"3000000000"), 0, status::kOverflow},
          {Variant::Text(u"twelve"), 0, status::kTypeMismatch},
          {Variant::Text(u""), 0, status::kTypeMismatch},
          {Variant::Object({}), 0, status::kTypeMismatch},
      },
      [](const Variant& v) { return v.ToInt32(); });
}

TEST(VariantConversion, ToFloatOverflowsPastTheFloatRange) {
  Check<float>(
      {
          {Variant::Float(1.25f), 1.25f},
          {Variant::Double(0.1), 0.1f},
          {Variant::I4(16777217), 16777216.0f},
          {Variant::Text(u"10.5"), 10.5f},
          {Variant::Bool(true), -1.0f},
          {Variant::Double(3.4e38), 3.4e38f},
          {Variant::Double(-3.4e38), -3.4e38f},
          {Variant::Double(3.5e38), 0, status::kOverflow},
          {Variant::Double(-3.5e38), 0, status::kOverflow},
          {Variant::Text(u"1e39"), 0, status::kOverflow},
          {Variant::Text(u"1,5"), 0, status::kTypeMismatch},
      },
      [](const Variant& v) { return v.ToFloat(); });
}

TEST(VariantConversion, ToDoubleReadsCLocaleNumericText) {
  Check<double>(
      {
          {Variant(), 0.0},
          {Variant::Int(5), 5.0},
          {Variant::Float(0.5f), 0.5},
          {Variant::Bool(true), -1.0},
          {Variant::Text(u"\t-2.25 "), -2.25},
          {Variant::Text(u"1e3"), 1000.0},
          {Variant::Text(u"0x10"), 0, status::kTypeMismatch},
          {Variant::Text(u"１２"), 0, status::kTypeMismatch},  // full-width digits are not a number
          {Variant::Text(u"  "), 0, status::kTypeMismatch},
          {Variant::Object({}), 0, status::kTypeMismatch},
      },
      [](const Variant& v) { return v.ToDouble(); });
}

TEST(VariantConversion, ToBoolTakesNumbersAndTheWordsTrueAndFalse) {
  Check<bool>(
      {
          {Variant::Bool(true), true},
          {Variant::I4(0), false},
          {Variant::I4(2), true},
          {Variant::Double(0.1), true},
          {Variant(), false},
          {Variant::Text(u"True"), true},
          {Variant::Text(u"false"), false},
          {Variant::Text(u"0"), false},
          {Variant::Text(u"-1"), true},
          {Variant::Text(u"yes"), false, status::kTypeMismatch},
          {Variant::Object({}), false, status::kTypeMismatch},
      },
      [](const Variant& v) { return v.ToBool(); });
}

TEST(VariantConversion, ToTextWritesNumbersShortest) {
  Check<std::u16string>(
      {
          {Variant(), u""},
          {Variant::I4(-5), u"-5"},
          {Variant::Int(7), u"7"},
          {Variant::Bool(true), u"-1"},
          {Variant::Bool(false), u"0"},
          {Variant::Float(2.5f), u"2.5"},
          {Variant::Double(0.1), u"0.1"},
          {Variant::ByRef(Variant::Text(u"文")), u"文"},
          {Variant::Object({}), u"", status::kTypeMismatch},
      },
      [](const Variant& v) { return v.ToText(); });
}

TEST(VariantConversion, TypeNamesAreTheVtNames) {
  const std::vector<std::pair<Variant, const char*>> cases = {
      {Variant(), "VT_EMPTY"},
      {Variant::I4(1), "VT_I4"},
      {Variant::Int(1), "VT_INT"},
      {Variant::Float(1), "VT_R4"},
      {Variant::Double(1), "VT_R8"},
      {Variant::Bool(true), "VT_BOOL"},
      {Variant::Text(u"a"), "VT_BSTR"},
      {Variant::Object({}), "VT_DISPATCH"},
      {Variant::ByRef(Variant::Int(1)), "VT_BYREF|VT_INT"},
  };
  for (const auto& [value, name] : cases) EXPECT_EQ(value.TypeName(), name);
  try {
    Variant::Text(u"x").ToInt32();
    ADD_FAILURE() << "no mismatch";
  } catch (const AutomationError& error) {
    EXPECT_STREQ(error.what(), "cannot convert VT_BSTR to VT_R8") << "the message names both types";
  }
}

}  // namespace
}  // namespace automation
