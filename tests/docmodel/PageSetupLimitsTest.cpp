// Page setups Word refuses fail with 4608 "Value out of range" and change nothing, in both
// profiles, so that a caller's failure path runs; what Word takes is taken.

#include <gtest/gtest.h>

#include <string>

#include "automation/AutomationError.h"
#include "automation/WordDispIds.h"
#include "docmodel/text/WordErrors.h"
#include "tests/support/DocFixture.h"

namespace {

using automation::AutomationObject;
using automation::DispId;
using automation::Variant;
using docfixture::Doc;
using docmodel::HostProfile;

namespace g = automation::disp::pageSetup;

struct Case {
  const char* what;
  DispId member;
  Variant value;
  bool taken;
};

// On the default page: A4 (595.3 × 841.9), margins 72 / 90, Normal 10.5 pt.
const Case kCases[] = {
    {"page width 0", g::PageWidth, Variant::Float(0), false},
    {"negative page height", g::PageHeight, Variant::Float(-10), false},
    {"page width 22 inches", g::PageWidth, Variant::Float(1584), true},
    {"a page narrower than its margins", g::PageWidth, Variant::Float(180), false},
    {"left margin past the right one", g::LeftMargin, Variant::Float(506), false},
    {"left margin just inside", g::LeftMargin, Variant::Float(505), true},
    {"negative left margin", g::LeftMargin, Variant::Float(-1), false},
    {"negative top margin (exactly)", g::TopMargin, Variant::Float(-100), true},
    {"bottom margin taller than the page", g::BottomMargin, Variant::Float(800), false},
    {"gutter filling the text width", g::Gutter, Variant::Float(416), false},
    {"header distance negative", g::HeaderDistance, Variant::Float(-5), false},
    {"LinesPage 0", g::LinesPage, Variant::Float(0), false},
    {"LinesPage 1", g::LinesPage, Variant::Float(1), true},
    {"LinesPage 48: pitch 14.5, at least 136 % of 10.5", g::LinesPage, Variant::Float(48), true},
    {"LinesPage 49: pitch 14.2, below it", g::LinesPage, Variant::Float(49), false},
    {"LinesPage 1000", g::LinesPage, Variant::Float(1000), false},
    {"CharsLine 0", g::CharsLine, Variant::Float(0), false},
    {"CharsLine 28", g::CharsLine, Variant::Float(28), true},
    {"CharsLine 80: narrower than a half-width letter", g::CharsLine, Variant::Float(80), false},
    {"LayoutMode 3", g::LayoutMode, Variant::I4(3), true},
    {"LayoutMode 7", g::LayoutMode, Variant::I4(7), false},
    {"LayoutMode -1", g::LayoutMode, Variant::I4(-1), false},
    {"GutterPos 2 (right)", g::GutterPos, Variant::I4(2), true},
    {"GutterPos 9", g::GutterPos, Variant::I4(9), false},
};

TEST(PageSetupLimits, WordsRefusalsFailWith4608AndChangeNothing) {
  for (HostProfile profile : {HostProfile::Word, HostProfile::Wps}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.what) + (profile == HostProfile::Wps ? " (Wps)" : " (Word)"));
      Doc doc("甲|乙", profile);
      const auto pageSetup = doc.document.Get<AutomationObject>(automation::disp::document::PageSetup);
      const auto before = doc.View().PageSetup();
      try {
        pageSetup.Put(c.member, c.value);
        EXPECT_TRUE(c.taken) << "taken";
        EXPECT_FLOAT_EQ(pageSetup.Get<float>(c.member), c.value.ToFloat());
      } catch (const automation::AutomationError& refusal) {
        EXPECT_FALSE(c.taken) << "refused";
        EXPECT_EQ(refusal.Code(), docmodel::WordCode(docmodel::kErrorValueOutOfRange));
        EXPECT_EQ(refusal.Description(), u"Value out of range");
        EXPECT_TRUE(doc.View().PageSetup() == before) << "a refused write changed the page setup";
      }
    }
  }
}

// The grid's line count is bounded by the Normal style's size at the time it is written.
TEST(PageSetupLimits, LinesPerPageFollowTheNormalSize) {
  Doc doc("甲");
  doc.document.Get<AutomationObject>(automation::disp::document::Styles)
      .Call<AutomationObject>(automation::disp::styles::Item, {Variant::I4(automation::disp::styles::NormalStyle)})
      .Get<AutomationObject>(automation::disp::style::Font)
      .Put(automation::disp::font::Size, Variant::Float(16));
  const auto pageSetup = doc.document.Get<AutomationObject>(automation::disp::document::PageSetup);
  pageSetup.Put(g::LinesPage, Variant::Float(22));
  EXPECT_THROW(pageSetup.Put(g::LinesPage, Variant::Float(44)), automation::AutomationError);
  EXPECT_FLOAT_EQ(doc.View().PageSetup().linesPage, 22);
}

}  // namespace
