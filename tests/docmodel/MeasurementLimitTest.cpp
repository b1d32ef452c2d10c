// Line spacings beyond 22 inches either way are refused the way Word refuses them (page setups:
// PageSetupLimitsTest), and a refused write changes nothing, so that a caller stepping a value from
// a huge start fails at once instead of laying out pages that cannot exist.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "docmodel/text/WordErrors.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationObject;
using automation::Variant;
using docfixture::Doc;

namespace disp = automation::disp;

struct Target {
  const char* name;
  std::function<AutomationObject(const Doc&)> object;
  automation::DispId member;
  std::function<float(const Doc&)> stored;
};

const Target kTargets[] = {
    {"a style's line spacing",
     [](const Doc& d) {
       return d.document.Get<AutomationObject>(disp::document::Styles)
           .Call<AutomationObject>(disp::styles::Item, {Variant::I4(disp::styles::NormalStyle)})
           .Get<AutomationObject>(disp::style::ParagraphFormat);
     },
     disp::paragraphFormat::LineSpacing, [](const Doc& d) { return d.View().Style(u"正文")->format.lineSpacing; }},
    {"a paragraph's line spacing",
     [](const Doc& d) { return d.ParagraphRange(1).Get<AutomationObject>(disp::range::ParagraphFormat); },
     disp::paragraphFormat::LineSpacing, [](const Doc& d) { return d.View().Paragraph(1).format.lineSpacing; }},
};

TEST(MeasurementLimit, LengthsUpTo1584PointsAreTakenLargerOnesRefused) {
  const struct {
    float value;
    bool taken;
  } values[] = {{1584.0f, true}, {-1584.0f, true}, {1584.5f, false}, {-1600.0f, false},
                {2.0e9f, false}, {std::numeric_limits<float>::infinity(), false}};
  for (const auto& target : kTargets) {
    for (const auto& v : values) {
      SCOPED_TRACE(std::string(target.name) + " " + std::to_string(v.value));
      Doc doc("甲|乙");
      const float before = target.stored(doc);
      try {
        target.object(doc).Put(target.member, Variant::Float(v.value));
        EXPECT_TRUE(v.taken) << "accepted";
        EXPECT_FLOAT_EQ(target.stored(doc), v.value);
      } catch (const automation::AutomationError& refusal) {
        EXPECT_FALSE(v.taken) << "refused";
        EXPECT_EQ(refusal.Code(), docmodel::WordCode(docmodel::kErrorValueOutOfRange));
        EXPECT_FLOAT_EQ(target.stored(doc), before);
      }
    }
  }
}

}  // namespace
