// Reals of the parameter strings beyond the float range reach the word processor as the infinity
// of their sign, which it refuses as any value out of its range; nothing converts them undefined.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DocumentHost.h"
#include "automation/AutomationError.h"
#include "automation/NarrowToFloat.h"
#include "params/BuiltinParameters.h"
#include "unicode/Utf.h"

namespace control::test {
namespace {

using automation::Variant;

TEST(NarrowToFloat, FiniteRealsBeyondTheRangeBecomeInfinities) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kLargest = std::numeric_limits<float>::max();
  const struct {
    double value;
    float narrowed;
  } cases[] = {{1e300, kInfinity}, {-1e300, -kInfinity}, {kLargest, kLargest}, {-2.5, -2.5f}, {1e-300, 0.0f}};
  for (const auto& c : cases) EXPECT_EQ(automation::NarrowToFloat(c.value), c.narrowed) << c.value;
  EXPECT_TRUE(std::isnan(automation::NarrowToFloat(std::numeric_limits<double>::quiet_NaN())));
}

std::u16string Replaced(std::u16string text, std::u16string_view what, std::u16string_view by) {
  const auto at = text.find(what);
  EXPECT_NE(at, std::u16string::npos) << unicode::ToUtf8(what);
  return at == std::u16string::npos ? text : text.replace(at, what.size(), by);
}

TEST(RealsBeyondFloat, AreRefusedByTheWordProcessor) {
  const std::u16string huge = u"1e300";
  const std::u16string pages = params::DefaultPageList(), styles = params::DefaultStyleList();
  const struct {
    const char* name;
    std::u16string styleinfo, pageinfo;
  } cases[] = {
      {"a margin", styles, Replaced(pages, u"70.9|", huge + u"|")},
      {"a header distance in centimetres", styles, Replaced(pages, u"|3.5|4", u"|" + huge + u"|4")},
      {"a style's font size", Replaced(styles, u"宋体|Times New Roman|宋体|22|", u"宋体|Times New Roman|宋体|" + huge + u"|"),
       pages},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentHost host(docmodel::HostProfile::Word, {Para(u"中华人民共和国", u"", u"CountryName", u"1")});
    try {
      host.host.ctrl.Call<Variant>(6, {host.document.AsArgument(), Variant::Text(SegInfo(host.segments)),
                                       Variant::Text(c.styleinfo), Variant::Text(c.pageinfo), Variant::Text(u"")});
      ADD_FAILURE() << "the run took the value";
    } catch (const automation::AutomationError& error) {
      EXPECT_EQ(unicode::ToUtf8(error.Description()), "Value out of range");
    }
  }
}

}  // namespace
}  // namespace control::test
