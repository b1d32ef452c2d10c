// The last engine steps of a run: the tightening of the last page (Primary only, when enabled) and
// the blank-page note (every run).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentHost.h"

namespace control::test {
namespace {

using automation::Variant;
using docmodel::HostProfile;

// The judges start a page of their own, so the page after the body holds no body text.
const std::u16string kNote = u"（本页无正文）";
const std::u16string kPlacement = u"Judge|First▲▲WritContent|Last;Judge|Last;" + kNote;
const std::u16string kFitting = u"▲60_70.9|60_70.9|80_87.9|80_87.9|Judge|20_26|0;WritContent|Last;Judge|Last";
// An empty first value switches the fitting off, whatever the others say.
const std::u16string kFittingOff = u"▲|60_70.9|80_87.9|80_87.9|Judge|20_26|0;WritContent|Last;Judge|Last";

std::vector<Segment> Closing() {
  return {Para(u"本院认为，双方买卖合同关系合法有效。", u"", u"WritContent"), Para(u"审判员　丙某", u"", u"Judge", u"1"),
          Para(u"二〇二六年一月五日", u"", u"Date")};
}

bool HasParagraph(const docmodel::DocumentView& view, const std::u16string& text) {
  for (int i = 1; i <= view.ParagraphCount(); ++i) {
    if (view.Paragraph(i).text == text) return true;
  }
  return false;
}

TEST(ClosingSteps, TheLastPageIsTightenedOnlyInPrimaryAndOnlyWhenEnabled) {
  struct Case {
    const char* name;
    HostProfile profile;
    std::u16string fitting;
    bool tightened;
  };
  for (const auto& c : {Case{"Primary, fitting on", HostProfile::Word, kFitting, true},
                        Case{"Primary, fitting off", HostProfile::Word, kFittingOff, false},
                        Case{"Fallback, fitting on", HostProfile::Wps, kFitting, false}}) {
    DocumentHost host(c.profile, Closing());
    EXPECT_EQ(host.SetWordStyle(kPlacement + c.fitting), Variant()) << c.name;
    const auto page = host.View().PageSetup();
    if (c.tightened) {
      EXPECT_LT(page.topMargin, 70.9f) << c.name;
    } else {
      EXPECT_FLOAT_EQ(page.topMargin, 70.9f) << c.name;
      EXPECT_FLOAT_EQ(page.bottomMargin, 70.9f) << c.name;
    }
  }
}

TEST(ClosingSteps, EveryRunWritesTheBlankPageNote) {
  for (const HostProfile profile : {HostProfile::Word, HostProfile::Wps}) {
    DocumentHost host(profile, Closing());
    host.SetWordStyle(kPlacement);
    const auto view = host.View();
    EXPECT_TRUE(HasParagraph(view, kNote)) << host.Dump();
    EXPECT_FALSE(view.Display().viewOption11);
  }
  DocumentHost host(HostProfile::Word, Closing());
  host.SetWordStyleParams(kPlacement);
  EXPECT_EQ(host.ExecWordStyle(), Variant::I4(1));
  EXPECT_TRUE(HasParagraph(host.View(), kNote)) << host.Dump();
}

}  // namespace
}  // namespace control::test
